// SPDX-License-Identifier: MIT
// The problem sentences of the writer: German as the windows show them, English as ledcalc-cli
// prints them, both with the numbers of the engine's limits.
#include "wording.h"

#include <QtTest>

namespace {

using calc::CircuitField;
using calc::CircuitProblemKind;
using Code = calc::CodeProblem::Kind;
using report::Language;

QString text(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

} // namespace

Q_DECLARE_METATYPE(calc::CircuitField)
Q_DECLARE_METATYPE(calc::CircuitProblemKind)
Q_DECLARE_METATYPE(calc::CodeProblem)
Q_DECLARE_METATYPE(calc::CodeForm)

class TestWording : public QObject
{
    Q_OBJECT

private slots:
    void circuitProblems_data();
    void circuitProblems();
    void codeProblems_data();
    void codeProblems();
    void formNames_data();
    void formNames();
};

void TestWording::circuitProblems_data()
{
    QTest::addColumn<CircuitField>("field");
    QTest::addColumn<CircuitProblemKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    using F = CircuitField;
    using K = CircuitProblemKind;

    QTest::newRow("missing forward")
        << F::Forward << K::Missing << ""
        << "Bitte die Durchlassspannung eingeben oder einen LED-Typ w\u00E4hlen"
        << "FORWARD is required unless --led names an LED class";
    QTest::newRow("missing supply") << F::Supply << K::Missing << ""
                                    << "Bitte einen Wert eingeben"
                                    << "SUPPLY is required";
    QTest::newRow("not a number")
        << F::Supply << K::NotANumber << "zw\u00F6lf"
        << "Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben"
        << "SUPPLY \"zw\u00F6lf\" is not a number of volts (like 12, 4,5 or 4.5V)";
    QTest::newRow("too many digits")
        << F::Forward << K::TooManyDigits << "2,0000000001"
        << "H\u00F6chstens 9 Stellen vor und nach dem Komma"
        << "FORWARD \"2,0000000001\" has more than 9 digits before or after the decimal separator";
    QTest::newRow("current out of range")
        << F::Current << K::OutOfRange << "0"
        << "Mehr als 0 und h\u00F6chstens 10000 mA"
        << "--current \"0\" is not a current in mA above 0 and at most 10000";
    QTest::newRow("maximum current out of range")
        << F::MaxCurrent << K::OutOfRange << "10001"
        << "Mehr als 0 und h\u00F6chstens 10000 mA"
        << "--max-current \"10001\" is not a current in mA above 0 and at most 10000";
    QTest::newRow("count out of range") << F::Count << K::OutOfRange << "101"
                                        << "1 bis 100 LEDs je Strang"
                                        << "--count \"101\" is not a whole number from 1 to 100";
    QTest::newRow("total out of range") << F::Total << K::OutOfRange << "0"
                                        << "1 bis 100000 LEDs"
                                        << "--total \"0\" is not a whole number from 1 to 100000";
    QTest::newRow("tolerance out of range")
        << F::Tolerance << K::OutOfRange << "100"
        << "Mindestens 0 und weniger als 100 %"
        << "--tolerance \"100\" is not a tolerance from 0 to below 100 %";
    QTest::newRow("voltage out of range") << F::ForwardMin << K::OutOfRange << "0"
                                          << "Die Spannung muss gr\u00F6\u00DFer als 0 sein"
                                          << "--forward-min \"0\" is not above 0 V";
    QTest::newRow("unknown series")
        << F::Series << K::UnknownName << "E13"
        << "Unbekannte Auswahl"
        << "--series \"E13\" is not a known series (E6, E12, E24, E48, E96 or E192)";
    QTest::newRow("minimum above maximum") << F::SupplyMin << K::MinAboveMax << "13"
                                           << "Das Minimum liegt \u00FCber dem Maximum"
                                           << "--supply-min \"13\" is above --supply-max \"14\"";
    QTest::newRow("outside range")
        << F::Supply << K::OutsideRange << "16"
        << "Der typische Wert liegt au\u00DFerhalb von Minimum und Maximum"
        << "SUPPLY \"16\" is not within --supply-min \"11\" to --supply-max \"14\"";
    QTest::newRow("count and total")
        << F::Total << K::CountAndTotal << "4"
        << "Entweder LEDs je Strang oder LEDs gesamt angeben"
        << "--total cannot be combined with --count: the string length is chosen for it";
    QTest::newRow("no voltage left")
        << F::Forward << K::NoVoltageLeft << "13"
        << "Die LEDs lassen von der Versorgungsspannung nichts f\u00FCr den Widerstand \u00FCbrig"
        << "FORWARD (13 V) leaves nothing of SUPPLY (12 V) for the resistor";
    QTest::newRow("no string fits")
        << F::Total << K::NoStringFits << "4"
        << "Schon eine LED l\u00E4sst weniger als 20 % der niedrigsten Versorgungsspannung "
           "f\u00FCr den Widerstand \u00FCbrig"
        << "not even one LED at the highest forward voltage (13 V) leaves 20 % of the lowest "
           "supply (11 V) for the resistor";
}

void TestWording::circuitProblems()
{
    QFETCH(CircuitField, field);
    QFETCH(CircuitProblemKind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, german);
    QFETCH(QString, english);

    // A question around the field at fault: 12 V (11-14 V) and one LED of 13 V.
    calc::CircuitTexts texts;
    texts.supply = "12";
    texts.supplyMin = "11";
    texts.supplyMax = "14";
    texts.forward = "13";
    const std::array<std::string *, 13> fields = {
        &texts.supply,     &texts.supplyMin,  &texts.supplyMax, &texts.ledClass, &texts.forward,
        &texts.forwardMin, &texts.forwardMax, &texts.current,   &texts.count,    &texts.total,
        &texts.series,     &texts.tolerance,  &texts.maxCurrent};
    *fields[static_cast<std::size_t>(field)] = typed.toStdString();
    const calc::CircuitProblem problem{field, kind};

    QCOMPARE(text(report::problemText(problem, texts, Language::German)), german);
    QCOMPARE(text(report::problemText(problem, texts, Language::English)), english);
}

void TestWording::codeProblems_data()
{
    QTest::addColumn<calc::CodeProblem>("problem");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    const auto problem = [](Code kind, const char *word = "", int position = -1, int count = 0) {
        return calc::CodeProblem{kind, word, position, count};
    };

    QTest::newRow("empty") << problem(Code::Empty) << "Bitte einen Code eingeben"
                           << "no code given: expected colour bands (yellow violet red gold), a "
                              "letter code (4K7J), an SMD code (472, 4701), an EIA-96 code (01C) "
                              "or a value in ohms (4,7k)";
    QTest::newRow("invalid UTF-8")
        << problem(Code::InvalidUtf8) << "Der Text enth\u00E4lt ung\u00FCltige Zeichen"
        << "the code is not UTF-8 text";
    QTest::newRow("band count") << problem(Code::BandCount, "", -1, 7)
                                << "3 bis 6 Ringe erwartet, 7 angegeben"
                                << "7 bands given: a resistor has 3 to 6";
    QTest::newRow("one band") << problem(Code::BandCount, "", -1, 1)
                              << "3 bis 6 Ringe erwartet, 1 angegeben"
                              << "1 band given: a resistor has 3 to 6";
    QTest::newRow("misplaced colour")
        << problem(Code::MisplacedColour, "gold", 0, 4)
        << "\u201Egold\u201C kann nicht auf Ring 1 von 4 stehen"
        << "band 1 of 4 cannot be \"gold\", and the bands do not read backwards either (expected "
           "brown, red, orange, yellow, green, blue, violet, grey or white)";
    QTest::newRow("letter code")
        << problem(Code::LetterCode, "1K2K3")
        << "\u201E1K2K3\u201C ist kein Buchstabencode (z. B. 4K7, R47, 4R7J)"
        << "\"1K2K3\" is no letter code (expected digits with one of R, K, "
           "M, G, T for the decimal point and an optional tolerance "
           "letter, like 4K7J)";
    QTest::newRow("tolerance letter")
        << problem(Code::ToleranceLetter, "4K7X")
        << "Der letzte Buchstabe von \u201E4K7X\u201C ist keine Toleranz (B, C, D, F, G, J, K, M)"
        << "\"4K7X\" is no tolerance letter (expected B, C, D, F, G, J, K or M at the end of a "
           "letter code)";
    QTest::newRow("EIA-96 index") << problem(Code::Eia96Index, "97")
                                  << "EIA-96: die Ziffern von \u201E97\u201C m\u00FCssen zwischen "
                                     "01 und 96 liegen"
                                  << "EIA-96 index \"97\" is not from 01 to 96";
    QTest::newRow("out of range")
        << problem(Code::OutOfRange, "1000T")
        << "\u201E1000T\u201C liegt au\u00DFerhalb der Werte, die ein Code tragen kann (0,001 "
           "\u2126 bis unter 1000 T\u2126)"
        << "\"1000T\" is beyond the values a code holds (0.001 ohm to below 1000 Tohm)";
    QTest::newRow("too many digits")
        << problem(Code::TooManyDigits, "1234567890123456789") << "Zu viele g\u00FCltige Stellen"
        << "\"1234567890123456789\" has more than 18 significant "
           "digits";
    QTest::newRow("not a code")
        << problem(Code::NotACode, "xyz")
        << "Kein Code: erwartet Farbringe (gelb lila rot gold), einen Buchstabencode (4K7), SMD "
           "(472), EIA-96 (01C) oder einen Wert (4,7k)"
        << "\"xyz\" is no resistor code (expected colour bands (yellow violet red gold), a letter "
           "code (4K7J), an SMD code (472, 4701), an EIA-96 code (01C) or a value in ohms (4,7k))";
    // The window quotes at most 30 characters as it counts them, in UTF-16: the 30th becomes
    // the ellipsis. English cuts after 40 characters.
    QTest::newRow("30 characters quoted whole")
        << problem(Code::UnknownWord, "abcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00FC\u00DF")
        << "\u201Eabcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00FC\u00DF\u201C ist keine Farbe"
        << "\"abcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00FC\u00DF\" is no colour (expected black, "
           "brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver or pink, "
           "in English or German, or their two-letter codes)";
    QTest::newRow("31 characters cut")
        << problem(Code::UnknownWord, "abcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00FC\u00DFx")
        << "\u201Eabcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00FC\u2026\u201C ist keine Farbe"
        << "\"abcdefghijklmnopqrstuvwxyz\u00E4\u00F6\u00FC\u00DFx\" is no colour (expected black, "
           "brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver or pink, "
           "in English or German, or their two-letter codes)";
    // Never half of such a character: the cut moves before it.
    QTest::newRow("a character outside the BMP counts twice")
        << problem(Code::LetterCode, "abcdefghijklmnopqrstuvwxyz12\U0001F600x")
        << "\u201Eabcdefghijklmnopqrstuvwxyz12\u2026\u201C ist kein Buchstabencode (z. B. 4K7, "
           "R47, 4R7J)"
        << "\"abcdefghijklmnopqrstuvwxyz12\U0001F600x\" is no letter code (expected digits with "
           "one "
           "of R, K, M, G, T for the decimal point and an optional tolerance letter, like 4K7J)";
}

void TestWording::codeProblems()
{
    QFETCH(calc::CodeProblem, problem);
    QFETCH(QString, german);
    QFETCH(QString, english);

    QCOMPARE(text(report::problemText(problem, Language::German)), german);
    QCOMPARE(text(report::problemText(problem, Language::English)), english);
}

void TestWording::formNames_data()
{
    QTest::addColumn<calc::CodeForm>("form");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");

    QTest::newRow("bands") << calc::CodeForm::Bands << "Farbringe"
                           << "colour bands";
    QTest::newRow("letter") << calc::CodeForm::Letter << "Buchstabencode"
                            << "letter code";
    QTest::newRow("SMD") << calc::CodeForm::Smd << "SMD-Code"
                         << "SMD code";
    QTest::newRow("EIA-96") << calc::CodeForm::Eia96 << "EIA-96"
                            << "EIA-96 code";
    QTest::newRow("plain") << calc::CodeForm::Plain << "Wert"
                           << "value";
}

void TestWording::formNames()
{
    QFETCH(calc::CodeForm, form);
    QFETCH(QString, german);
    QFETCH(QString, english);

    QCOMPARE(text(report::formName(form, Language::German)), german);
    QCOMPARE(text(report::formName(form, Language::English)), english);
}

QTEST_APPLESS_MAIN(TestWording)
#include "tst_wording.moc"
