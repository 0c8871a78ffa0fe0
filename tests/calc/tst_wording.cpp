// SPDX-License-Identifier: MIT
// The problem sentences of the writer: German as the windows show them, English as ledcalc-cli
// prints them, both with the numbers of the engine's limits.
#include "report/combinereport.h"
#include "report/numbers.h"
#include "report/speech.h"
#include "report/supplyreport.h"
#include "report/wording.h"

#include <QtTest>

#include <map>

namespace {

using calc::CircuitField;
using calc::CircuitProblemKind;
using Code = calc::CodeProblem::Kind;
using report::Language;

// Decodes the bytes as UTF-8, so the writer's std::string results and the tables' literals meet as
// QString, and a failed comparison prints readable umlauts and signs rather than raw bytes.
QString text(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

// The texts of a combination question from "name=text" pairs; "stock" makes it use a stock.
calc::CombineTexts combineTexts(const QStringList &pairs)
{
    // A field that no pair names keeps its default, so a row lists just what the user would have
    // typed.
    calc::CombineTexts t;
    for (const QString &pair : pairs) {
        // The name ends at the first '='. Everything after it is the value, further '=' and line
        // breaks included, so "stock=100\n# Kommentar\n2x2\n" passes a whole stock through.
        // "tolerance=" gives an empty value.
        const QString name = pair.section(QLatin1Char('='), 0, 0);
        const std::string value = pair.section(QLatin1Char('='), 1).toStdString();
        // The pointers lead into the local t and are rebuilt for each pair, so they are used up
        // before t is returned.
        const std::map<QString, std::string *> fields = {
            {"target", &t.target},       {"series", &t.series},  {"min", &t.lowest},
            {"max", &t.highest},         {"parts", &t.parts},    {"top", &t.top},
            {"tolerance", &t.tolerance}, {"time", &t.timeLimit}, {"current", &t.current},
            {"voltage", &t.voltage}};
        // The stock is assigned apart from the map of plain strings, so even "stock=" with nothing
        // behind it sets it. Other names go through at(), which throws on a misspelt one, so a
        // typing error in a row stops the test instead of quietly leaving a field empty.
        if (name == QLatin1String("stock"))
            t.stock = value;
        else
            *fields.at(name) = value;
    }
    return t;
}

} // namespace

// Qt Test stores table cells in QVariant, so the calc types used as columns must be known to the
// meta-type system. The macro has to stand outside namespaces and before the first addColumn or
// QFETCH of the type.
Q_DECLARE_METATYPE(calc::CircuitField)
Q_DECLARE_METATYPE(calc::CircuitProblemKind)
Q_DECLARE_METATYPE(calc::CodeProblem)
Q_DECLARE_METATYPE(calc::CodeForm)
Q_DECLARE_METATYPE(calc::CombineField)
Q_DECLARE_METATYPE(calc::CombineTextProblemKind)

class TestWording : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots and runs them in this order. A slot
    // ending in _data is run before the slot it is named after and fills its table; the test then
    // runs once per row. This one has no table and runs once.
    void ledClassGroups();
    void circuitProblems_data();
    void circuitProblems();
    void codeProblems_data();
    void codeProblems();
    void formNames_data();
    void formNames();
    void combineQuestionProblems_data();
    void combineQuestionProblems();
    void figures_data();
    void figures();
    void tickLabels_data();
    void tickLabels();
    void partRings_data();
    void partRings();
    void combineEveryProblem_data();
    void combineEveryProblem();
};

// Each row names a field, the kind of problem and what was typed there. The other figures a
// sentence mentions, such as the 14 V of a maximum, come from the question circuitProblems() sets
// up, so changing that question changes expected sentences here.
void TestWording::circuitProblems_data()
{
    // The cells of a row are streamed in the order of these columns and must have exactly their
    // types. Qt Test aborts on a mismatch at run time, not when compiling. String literals are
    // taken as UTF-8 for QString columns.
    QTest::addColumn<CircuitField>("field");
    QTest::addColumn<CircuitProblemKind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    using F = CircuitField;
    using K = CircuitProblemKind;

    // The sentence for a missing value depends on the field: this one can be replaced by choosing
    // an LED class, so both languages mention that way out.
    QTest::newRow("missing forward")
        << F::Forward << K::Missing << ""
        << "Bitte die Durchlassspannung eingeben oder einen LED-Typ w\u00E4hlen"
        << "FORWARD is required unless --led names an LED class";
    // German gives the general sentence here, while English names the option that stands in for
    // the supply.
    QTest::newRow("missing supply")
        << F::Supply << K::Missing << ""
        << "Bitte einen Wert eingeben"
        << "SUPPLY is required unless --supply-class names a supply class";
    // English quotes what was typed, the umlaut intact; German leaves the text out and gives
    // examples instead.
    QTest::newRow("not a number")
        << F::Supply << K::NotANumber << "zw\u00F6lf"
        << "Keine g\u00FCltige Zahl \u2013 bitte z. B. 12 oder 2,1 eingeben"
        << "SUPPLY \"zw\u00F6lf\" is not a number of volts (like 12, 4,5 or 4.5V)";
    // Ten digits after the comma, one more than the limit of 9.
    QTest::newRow("too many digits")
        << F::Forward << K::TooManyDigits << "2,0000000001"
        << "H\u00F6chstens 9 Stellen vor und nach dem Komma"
        << "FORWARD \"2,0000000001\" has more than 9 digits before or after the decimal separator";
    // Zero is the excluded lower end of the current's range.
    QTest::newRow("current out of range")
        << F::Current << K::OutOfRange << "0"
        << "Mehr als 0 und h\u00F6chstens 10000 mA"
        << "--current \"0\" is not a current in mA above 0 and at most 10000";
    // The first whole number past the upper end. German shares its sentence with the LED current,
    // English tells the two apart by the option's name.
    QTest::newRow("maximum current out of range")
        << F::MaxCurrent << K::OutOfRange << "10001"
        << "Mehr als 0 und h\u00F6chstens 10000 mA"
        << "--max-current \"10001\" is not a current in mA above 0 and at most 10000";
    // One above the highest count per string.
    QTest::newRow("count out of range") << F::Count << K::OutOfRange << "101"
                                        << "1 bis 100 LEDs je Strang"
                                        << "--count \"101\" is not a whole number from 1 to 100";
    // One below the lowest total.
    QTest::newRow("total out of range") << F::Total << K::OutOfRange << "0"
                                        << "1 bis 100000 LEDs"
                                        << "--total \"0\" is not a whole number from 1 to 100000";
    // The range is half open: 0 % is allowed, 100 % is not.
    QTest::newRow("tolerance out of range")
        << F::Tolerance << K::OutOfRange << "100"
        << "Mindestens 0 und weniger als 100 %"
        << "--tolerance \"100\" is not a tolerance from 0 to below 100 %";
    // Voltages are given a lower bound in this sentence but no upper one.
    QTest::newRow("voltage out of range") << F::ForwardMin << K::OutOfRange << "0"
                                          << "Die Spannung muss gr\u00F6\u00DFer als 0 sein"
                                          << "--forward-min \"0\" is not above 0 V";
    QTest::newRow("unknown series")
        << F::Series << K::UnknownName << "E13"
        << "Unbekannte Auswahl"
        << "--series \"E13\" is not a known series (E6, E12, E24, E48, E96 or E192)";
    // 13 replaces the minimum, and the 14 beside it is the maximum of the surrounding question.
    // The writer words the problem it is handed without judging the numbers, which is why 13 and
    // 14 serve here.
    QTest::newRow("minimum above maximum") << F::SupplyMin << K::MinAboveMax << "13"
                                           << "Das Minimum liegt \u00FCber dem Maximum"
                                           << "--supply-min \"13\" is above --supply-max \"14\"";
    // Both ends are quoted from the question's other fields: 16 against 11 to 14.
    QTest::newRow("outside range")
        << F::Supply << K::OutsideRange << "16"
        << "Der typische Wert liegt au\u00DFerhalb von Minimum und Maximum"
        << "SUPPLY \"16\" is not within --supply-min \"11\" to --supply-max \"14\"";
    // The typed 4 appears in neither sentence, since the clash is between the two options and not
    // in the value.
    QTest::newRow("count and total")
        << F::Total << K::CountAndTotal << "4"
        << "Entweder LEDs je Strang oder LEDs gesamt angeben"
        << "--total cannot be combined with --count: the string length is chosen for it";
    // The LED's 13 V exceed the supply's 12 V. English quotes both with their unit although the
    // problem carries just the field and the kind; the figures are read from the texts.
    QTest::newRow("no voltage left")
        << F::Forward << K::NoVoltageLeft << "13"
        << "Die LEDs lassen von der Versorgungsspannung nichts f\u00FCr den Widerstand \u00FCbrig"
        << "FORWARD (13 V) leaves nothing of SUPPLY (12 V) for the resistor";
    // The fault is reported on the total, yet the figures come from other fields. No highest
    // forward voltage is set, so the typical 13 V stands for it, and the lowest supply is the 11 V
    // minimum rather than the typical 12 V.
    QTest::newRow("no string fits")
        << F::Total << K::NoStringFits << "4"
        << "Schon eine LED l\u00E4sst weniger als 20 % der niedrigsten Versorgungsspannung "
           "f\u00FCr den Widerstand \u00FCbrig"
        << "not even one LED at the highest forward voltage (13 V) leaves 20 % of the lowest "
           "supply (11 V) for the resistor";
}

// Puts the typed text into an otherwise fixed question and hands the writer a problem built by
// hand. The reader of circuit questions takes no part, so a failure here points to the wording.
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
    // The field's enum value is the index into this array, so the pointers must stand in the order
    // of CircuitField's enumerators. A field added or moved there has to be added or moved here
    // too, or the text lands in the wrong place; operator[] does not check the range.
    const std::array<std::string *, 13> fields = {
        &texts.supply,     &texts.supplyMin,  &texts.supplyMax, &texts.ledClass, &texts.forward,
        &texts.forwardMin, &texts.forwardMax, &texts.current,   &texts.count,    &texts.total,
        &texts.series,     &texts.tolerance,  &texts.maxCurrent};
    *fields[static_cast<std::size_t>(field)] = typed.toStdString();
    const calc::CircuitProblem problem{field, kind};

    // QCOMPARE leaves the function on the first difference, so a wrong German sentence hides the
    // English result of the same row.
    QCOMPARE(text(report::problemText(problem, texts, Language::German)), german);
    QCOMPARE(text(report::problemText(problem, texts, Language::English)), english);
}

// A row carries a complete CodeProblem, because these sentences need no other input: the word to
// quote, the position and the count all travel inside it.
void TestWording::codeProblems_data()
{
    QTest::addColumn<calc::CodeProblem>("problem");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // The defaults stand for details a kind has no use for: no word, position -1, count 0. A row
    // passes just what its sentence is to show.
    const auto problem = [](Code kind, const char *word = "", int position = -1, int count = 0) {
        return calc::CodeProblem{kind, word, position, count};
    };

    // Nothing was typed, so there is nothing to quote, and English lists every form of code with
    // an example.
    QTest::newRow("empty") << problem(Code::Empty) << "Bitte einen Code eingeben"
                           << "no code given: expected colour bands (yellow violet red gold), a "
                              "letter code (4K7J), an SMD code (472, 4701), an EIA-96 code (01C) "
                              "or a value in ohms (4,7k)";
    // The word stays empty here: bytes that are not UTF-8 could not be quoted in a sentence.
    QTest::newRow("invalid UTF-8")
        << problem(Code::InvalidUtf8) << "Der Text enth\u00E4lt ung\u00FCltige Zeichen"
        << "the code is not UTF-8 text";
    // The count is the fourth value, so word and position have to be passed along as their
    // defaults.
    QTest::newRow("band count") << problem(Code::BandCount, "", -1, 7)
                                << "3 bis 6 Ringe erwartet, 7 angegeben"
                                << "7 bands given: a resistor has 3 to 6";
    // The singular: English changes "bands" to "band" for 1, the German sentence is built so that
    // it needs no such change.
    QTest::newRow("one band") << problem(Code::BandCount, "", -1, 1)
                              << "3 bis 6 Ringe erwartet, 1 angegeben"
                              << "1 band given: a resistor has 3 to 6";
    // Positions count from 0 in the problem and from 1 in the sentence: position 0 of 4 reads as
    // ring 1 of 4.
    QTest::newRow("misplaced colour")
        << problem(Code::MisplacedColour, "gold", 0, 4)
        << "\u201Egold\u201C kann nicht auf Ring 1 von 4 stehen"
        << "band 1 of 4 cannot be \"gold\", and the bands do not read backwards either (expected "
           "brown, red, orange, yellow, green, blue, violet, grey or white)";
    // Both languages quote the whole word, German with its low and high quotation marks, English
    // with straight ones.
    QTest::newRow("letter code")
        << problem(Code::LetterCode, "1K2K3")
        << "\u201E1K2K3\u201C ist kein Buchstabencode (z. B. 4K7, R47, 4R7J)"
        << "\"1K2K3\" is no letter code (expected digits with one of R, K, "
           "M, G, T for the decimal point and an optional tolerance "
           "letter, like 4K7J)";
    // The whole code is handed over, not the letter X alone; the German sentence points to its
    // last letter.
    QTest::newRow("tolerance letter")
        << problem(Code::ToleranceLetter, "4K7X")
        << "Der letzte Buchstabe von \u201E4K7X\u201C ist keine Toleranz (B, C, D, F, G, J, K, M)"
        << "\"4K7X\" is no tolerance letter (expected B, C, D, F, G, J, K or M at the end of a "
           "letter code)";
    // The word is just the two digits of the index, without the letter that follows them in such a
    // code. 97 is the first index past the end.
    QTest::newRow("EIA-96 index") << problem(Code::Eia96Index, "97")
                                  << "EIA-96: die Ziffern von \u201E97\u201C m\u00FCssen zwischen "
                                     "01 und 96 liegen"
                                  << "EIA-96 index \"97\" is not from 01 to 96";
    // 1000T is the excluded upper end. German writes the unit as a sign with a decimal comma,
    // English as the word ohm with a point.
    QTest::newRow("out of range")
        << problem(Code::OutOfRange, "1000T")
        << "\u201E1000T\u201C liegt au\u00DFerhalb der Werte, die ein Code tragen kann (0,001 "
           "\u2126 bis unter 1000 T\u2126)"
        << "\"1000T\" is beyond the values a code holds (0.001 ohm to below 1000 Tohm)";
    // Nineteen digits, one more than the 18 allowed.
    QTest::newRow("too many digits")
        << problem(Code::TooManyDigits, "1234567890123456789") << "Zu viele g\u00FCltige Stellen"
        << "\"1234567890123456789\" has more than 18 significant "
           "digits";
    // The list of forms is the one the empty code gets in English, here in brackets after the
    // quoted word.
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
    // 26 letters, four umlauts and the x make 31, so German keeps 29 characters and sets the
    // ellipsis as the 30th. English, with its limit of 40, still quotes all 31.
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

// Compares both sentences of each row. For the row with a character outside the BMP the count is
// 28 plain characters, two UTF-16 units and the x, 31 in all; keeping 29 would split the pair, so
// the cut falls after 28.
void TestWording::codeProblems()
{
    QFETCH(calc::CodeProblem, problem);
    QFETCH(QString, german);
    QFETCH(QString, english);

    QCOMPARE(text(report::problemText(problem, Language::German)), german);
    QCOMPARE(text(report::problemText(problem, Language::English)), english);
}

// The names under which a recognised code is announced. The German name of the EIA-96 form goes
// without the word for code, the English one has it.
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

// Each form is asked for in both languages; a new CodeForm needs a row of its own to be covered.
void TestWording::formNames()
{
    QFETCH(calc::CodeForm, form);
    QFETCH(QString, german);
    QFETCH(QString, english);

    QCOMPARE(text(report::formName(form, Language::German)), german);
    QCOMPARE(text(report::formName(form, Language::English)), english);
}

// Each problem of a combination question: the field and kind the reader finds, the German
// sentence the tab shows and the English line ledcalc-cli prints (the stock named drawer.txt).
void TestWording::combineQuestionProblems_data()
{
    // Unlike the circuit and code tables, rows here give what was typed, and the reader has to
    // find the problem itself. Each question is therefore valid except for one fault, usually with
    // the target 957 in place. The line is 0 for a problem that belongs to no single line of a
    // stock.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<calc::CombineField>("field");
    QTest::addColumn<calc::CombineTextProblemKind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    using F = calc::CombineField;
    using K = calc::CombineTextProblemKind;
    // Completes an English sentence that starts with the quoted text, hence the leading space.
    const QString noResistance = QStringLiteral(
        " is no resistance (expected a value in ohms or a letter code: 957, 4k7, 4,7k, 1M, 0R47)");
    // The German counterpart, likewise appended to the quoted text.
    const QString noValue = QStringLiteral(
        " ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, 4,7k oder 0R47 eingeben");
    // A whole pair, not just a value. Its lowest value is 470 ohms and its highest 22 kilohms, and
    // the rows about ranges depend on the gap between 1k and 22k.
    const QString stock = QStringLiteral("stock=470\n1k\n22k\n");

    // With nothing typed at all, the missing target is the problem reported; the other fields may
    // stay empty.
    QTest::newRow("no target") << QStringList{} << F::Target << K::Missing << 0
                               << "Bitte einen Zielwert eingeben"
                               << "no TARGET given: the resistance to build, such as 957 or 4k7";
    // A word that cannot be read as a resistance at all, in contrast to the next row.
    QTest::newRow("target no value")
        << QStringList{"target=viel"} << F::Target << K::NoResistance << 0
        << "\u201Eviel\u201C" + noValue << "TARGET: \"viel\"" + noResistance;
    // "0" can be read as a value, so the kind is NotAboveZero and not NoResistance.
    QTest::newRow("target zero") << QStringList{"target=0"} << F::Target << K::NotAboveZero << 0
                                 << "Mehr als 0 und h\u00F6chstens 1 T\u2126"
                                 << "TARGET: \"0\" is not above 0";
    // German uses one sentence for both ends of the range, the same as for zero, while English
    // tells them apart and states the limits just here.
    QTest::newRow("target above a tera-ohm")
        << QStringList{"target=2T"} << F::Target << K::TargetTooHigh << 0
        << "Mehr als 0 und h\u00F6chstens 1 T\u2126"
        << "TARGET must be above 0 and at most 1 T\u2126";
    // The clash is reported on the stock, not on the series. English names the option without a
    // file, since neither value is at fault.
    QTest::newRow("series and stock")
        << QStringList{"target=957", "series=E12", stock} << F::Stock << K::BothGiven << 0
        << "Entweder eine Reihe oder den eigenen Bestand w\u00E4hlen"
        << "--series and --stock cannot both be given";
    // As with series and stock, the later of the two fields takes the blame: the voltage.
    QTest::newRow("current and voltage")
        << QStringList{"target=957", "current=20", "voltage=5"} << F::Voltage << K::BothGiven << 0
        << "Entweder einen Strom oder eine Spannung angeben"
        << "--current and --voltage cannot both be given";
    // The German sentence names no upper end, unlike the target's.
    QTest::newRow("lowest zero") << QStringList{"target=957", "min=0"} << F::Lowest
                                 << K::NotAboveZero << 0 << "Mehr als 0 \u2126"
                                 << "--min: \"0\" is not above 0";
    // The kind is the same as for "viel", yet English gives the reason for a broken letter code,
    // in the same words the code reader's problem gets. German keeps to the general sentence.
    QTest::newRow("highest no letter code")
        << QStringList{"target=957", "max=1K2K3"} << F::Highest << K::NoResistance << 0
        << "\u201E1K2K3\u201C" + noValue
        << "--max: \"1K2K3\" is no letter code (expected digits with one of R, K, M, G, T for the "
           "decimal point and an optional tolerance letter, like 4K7J)";
    // 10k is 10000 ohms and 9k99 is 9990, so the minimum is the higher one by 10 ohms. Compared as
    // text they would be in order, so this row shows that values are compared.
    QTest::newRow("range upside down")
        << QStringList{"target=957", "min=10k", "max=9k99"} << F::Lowest << K::MinAboveMax << 0
        << "Das Minimum liegt \u00FCber dem Maximum"
        << "--min \"10k\" is above --max \"9k99\"";
    // One above the highest number of parts.
    QTest::newRow("parts 5") << QStringList{"target=957", "parts=5"} << F::Parts << K::OutOfRange
                             << 0 << "1 bis 4 Widerst\u00E4nde"
                             << "--parts \"5\": expected a whole number from 1 to 4";
    // One below the lowest number of networks.
    QTest::newRow("top 0") << QStringList{"target=957", "top=0"} << F::Top << K::OutOfRange << 0
                           << "1 bis 20 Netzwerke je Anzahl"
                           << "--top \"0\": expected a whole number from 1 to 20";
    // The combination accepts E1 and E3 as well, which the circuit's list of series does not name.
    QTest::newRow("unknown series")
        << QStringList{"target=957", "series=E5"} << F::Series << K::UnknownName << 0
        << "Unbekannte Reihe"
        << "--series \"E5\": expected E1, E3, E6, E12, E24, E48, E96 or E192";
    // E12 goes from 1 k straight to 1.2 k, so nothing lies from 1.1 k to 1.15 k. The German
    // sentence writes the typed 1k1 and 1k15 as figures with a unit.
    QTest::newRow("no series value in range")
        << QStringList{"target=957", "series=E12", "min=1k1", "max=1k15"} << F::Lowest
        << K::NoValueInRange << 0
        << "Zwischen 1,1 k\u2126 und 1,15 k\u2126 liegt kein Wert der Reihe E12"
        << "no E12 value lies between --min and --max";
    // Neither a series nor a maximum is typed: E24 is assumed, and a usual highest value that lies
    // below 20 megohms. The kind is thus NoValueInRange, not MinAboveMax, although the German
    // sentence is the same as for a range typed upside down.
    QTest::newRow("lowest above the series' usual highest")
        << QStringList{"target=957", "min=20M"} << F::Lowest << K::NoValueInRange << 0
        << "Das Minimum liegt \u00FCber dem Maximum"
        << "no E24 value lies between --min and --max";
    QTest::newRow("stock line 3 no value")
        << QStringList{"target=957", "stock=100\n# Kommentar\n2x2\n"} << F::Stock << K::NoResistance
        << 3 << "Zeile 3: \u201E2x2\u201C" + noValue
        << "--stock \"drawer.txt\" line 3: \"2x2\"" + noResistance;
    // The text has no line break at its end, and its single line is still read and numbered 1.
    QTest::newRow("stock zero") << QStringList{"target=957", "stock=0R0"} << F::Stock
                                << K::NotAboveZero << 1
                                << "Zeile 1: Der Wert muss gr\u00F6\u00DFer als 0 sein"
                                << "--stock \"drawer.txt\" line 1: \"0R0\" is not above 0";
    // 257 characters of one byte each, one over the limit. The good first line shows that the long
    // line itself is numbered.
    QTest::newRow("stock line too long")
        << QStringList{"target=957", "stock=100\n" + QString(257, QLatin1Char('1'))} << F::Stock
        << K::LineTooLong << 2 << "Zeile 2: l\u00E4nger als 256 Bytes"
        << "--stock \"drawer.txt\" line 2: longer than 256 bytes";
    // Two bytes 524289 times make 1048578, just over 1048576. Each line alone would be a good
    // value, so the size is the sole fault and no line is named.
    QTest::newRow("stock too large")
        << QStringList{"target=957", "stock=" + QStringLiteral("1\n").repeated(524289)} << F::Stock
        << K::StockTooLarge << 0 << "H\u00F6chstens 1048576 Bytes"
        << "--stock \"drawer.txt\": larger than 1048576 bytes";
    // A comment alone leaves the stock without a value, which is a problem of its own and not an
    // empty field.
    QTest::newRow("stock without values")
        << QStringList{"target=957", "stock=# leer\n"} << F::Stock << K::NoValue << 0
        << "Bitte mindestens einen Wert eingeben, einen je Zeile"
        << "--stock \"drawer.txt\": no value in it";
    // 1M lies above the 22k at the top of the stock. As no maximum was typed, the German sentence
    // names the lower end alone.
    QTest::newRow("stock below the lowest")
        << QStringList{"target=957", stock, "min=1M"} << F::Lowest << K::NoValueInRange << 0
        << "Kein Wert des Bestands liegt bei 1 M\u2126 oder dar\u00FCber"
        << "--stock \"drawer.txt\": no value in the range of --min and --max";
    // 100 ohms lie below the stock's 470. The field is still the lowest value, although just the
    // highest was typed: a range without values is reported there.
    QTest::newRow("stock above the highest")
        << QStringList{"target=957", stock, "max=100"} << F::Lowest << K::NoValueInRange << 0
        << "Kein Wert des Bestands liegt bei 100 \u2126 oder darunter"
        << "--stock \"drawer.txt\": no value in the range of --min and --max";
    // The range from 2k to 10k falls into the gap between the stock's 1k and 22k, so German names
    // both ends.
    QTest::newRow("stock outside both ends")
        << QStringList{"target=957", stock, "min=2k", "max=10k"} << F::Lowest << K::NoValueInRange
        << 0 << "Kein Wert des Bestands liegt zwischen 2 k\u2126 und 10 k\u2126"
        << "--stock \"drawer.txt\": no value in the range of --min and --max";
    // The English sentence is shared by all faults of the tolerance; the German one says what is
    // wrong with it.
    QTest::newRow("tolerance no number")
        << QStringList{"target=957", "tolerance=f\u00FCnf"} << F::Tolerance << K::NotANumber << 0
        << "Keine g\u00FCltige Zahl \u2013 bitte z. B. 5 oder 0,5 eingeben"
        << "--tolerance \"f\u00FCnf\": expected a percentage from 0 to below 100";
    // Ten digits after the comma. German explains the limit of 9, English repeats the sentence
    // about the range.
    QTest::newRow("tolerance too many digits")
        << QStringList{"target=957", "tolerance=1,0000000001"} << F::Tolerance << K::TooManyDigits
        << 0 << "H\u00F6chstens 9 Stellen vor und nach dem Komma"
        << "--tolerance \"1,0000000001\": expected a percentage from 0 to below 100";
    // The percent sign is accepted as part of the input, so the problem is the range and not the
    // number; English quotes the text together with its sign.
    QTest::newRow("tolerance 100 %")
        << QStringList{"target=957", "tolerance=100 %"} << F::Tolerance << K::OutOfRange << 0
        << "Mindestens 0 und weniger als 100 %"
        << "--tolerance \"100 %\": expected a percentage from 0 to below 100";
    // Zero is the excluded lower end of the time limit.
    QTest::newRow("time limit 0")
        << QStringList{"target=957", "time=0"} << F::TimeLimit << K::OutOfRange << 0
        << "Mehr als 0 und h\u00F6chstens 3600 s"
        << "--time-limit \"0\": expected seconds above 0 and at most 3600";
    // The unit is read along with the number, and 10001 is the first whole number past the end.
    QTest::newRow("current above the highest")
        << QStringList{"target=957", "current=10001 mA"} << F::Current << K::OutOfRange << 0
        << "Mehr als 0 und h\u00F6chstens 10000 mA"
        << "--current \"10001 mA\": expected mA above 0 and at most 10000";
    // Same English sentence as for a current out of range, with a different kind and a German
    // sentence of its own.
    QTest::newRow("current no number")
        << QStringList{"target=957", "current=viel"} << F::Current << K::NotANumber << 0
        << "Keine g\u00FCltige Zahl \u2013 bitte z. B. 20 oder 2,5 eingeben"
        << "--current \"viel\": expected mA above 0 and at most 10000";
    // The kind is about the range, while the English sentence also mentions the limit on digits,
    // as it serves every fault of the voltage.
    QTest::newRow("voltage zero")
        << QStringList{"target=957", "voltage=0 V"} << F::Voltage << K::OutOfRange << 0
        << "Mehr als 0 V"
        << "--voltage \"0 V\": expected volts above 0, at most 9 digits either side of the "
           "separator";
}

// Runs the texts through the reader and then the writer, so a row holds the two together: the
// problem found and the sentences made from it.
void TestWording::combineQuestionProblems()
{
    QFETCH(QStringList, texts);
    QFETCH(calc::CombineField, field);
    QFETCH(calc::CombineTextProblemKind, kind);
    QFETCH(int, line);
    QFETCH(QString, german);
    QFETCH(QString, english);
    const calc::CombineTexts typed = combineTexts(texts);
    const auto read = calc::readCombineQuestion(typed);
    // Leaves the test here if the question was accepted; std::get would otherwise throw.
    QVERIFY(std::holds_alternative<calc::CombineTextProblem>(read));
    const auto &problem = std::get<calc::CombineTextProblem>(read);
    // Field, kind and line are compared before the sentences, so a failure tells whether the
    // reader found another problem or the writer worded the right one differently.
    QCOMPARE(problem.field, field);
    QCOMPARE(problem.kind, kind);
    QCOMPARE(problem.line, line);
    // The writer needs the typed texts besides the problem, to quote them. The name of the stock
    // is passed for English alone, where the command line has a file to name.
    QCOMPARE(text(report::problemText(problem, typed, Language::German)), german);
    QCOMPARE(text(report::problemText(problem, typed, Language::English, "drawer.txt")), english);
}

// Several fields wrong at once: every problem, in the order of the fields, in both languages;
// a field refused on its own (or by the caller) is not checked against the others.
void TestWording::combineEveryProblem_data()
{
    // The expected sentences are lists, so their number and order are part of what a row demands.
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("refused"); // CombineField, refused by the caller
    QTest::addColumn<QStringList>("german");
    QTest::addColumn<QStringList>("english");

    // The pairs name the current before the parts, yet the parts come first in both lists: the
    // order is that of the fields, not of the typing.
    QTest::newRow("target, parts and current")
        << QStringList{"target=viel", "current=0", "parts=7"} << QList<int>{}
        << QStringList{"\u201Eviel\u201C ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, "
                       "4,7k oder 0R47 eingeben",
                       "1 bis 4 Widerst\u00E4nde", "Mehr als 0 und h\u00F6chstens 10000 mA"}
        << QStringList{"TARGET: \"viel\" is no resistance (expected a value in ohms or a letter "
                       "code: 957, 4k7, 4,7k, 1M, 0R47)",
                       "--parts \"7\": expected a whole number from 1 to 4",
                       "--current \"0\": expected mA above 0 and at most 10000"};
    // Seven texts give four problems. The voltage "x" is no number either, but the clash with the
    // current is the one problem reported for it, and the range upside down brings no second
    // complaint about a stock without values in it.
    QTest::newRow("series with stock, range upside down, current with voltage")
        << QStringList{"target=957", "series=E7", "stock=1k\n", "min=2k",
                       "max=1k",     "current=5", "voltage=x"}
        << QList<int>{}
        << QStringList{"Unbekannte Reihe",
                       "Entweder eine Reihe oder den eigenen Bestand w\u00E4hlen",
                       "Das Minimum liegt \u00FCber dem Maximum",
                       "Entweder einen Strom oder eine Spannung angeben"}
        << QStringList{"--series \"E7\": expected E1, E3, E6, E12, E24, E48, E96 or E192",
                       "--series and --stock cannot both be given",
                       "--min \"2k\" is above --max \"1k\"",
                       "--current and --voltage cannot both be given"};
    // A wrong end of the range: no value looked for in it, so no second problem from it.
    QTest::newRow("wrong end, no range problem")
        << QStringList{"target=957", "series=E1", "min=x", "max=0R5", "tolerance=100"}
        << QList<int>{}
        << QStringList{"\u201Ex\u201C ist kein Widerstandswert \u2013 bitte z. B. 957, 4k7, "
                       "4,7k oder 0R47 eingeben",
                       "Mindestens 0 und weniger als 100 %"}
        << QStringList{"--min: \"x\" is no resistance (expected a value in ohms or a letter "
                       "code: 957, 4k7, 4,7k, 1M, 0R47)",
                       "--tolerance \"100\": expected a percentage from 0 to below 100"};
    // A bad line of the stock does not stop the reading: the time limit behind it is reported as
    // well.
    QTest::newRow("stock line and time limit")
        << QStringList{"target=957", "stock=1k\nzwei\n", "time=0"} << QList<int>{}
        << QStringList{"Zeile 2: \u201Ezwei\u201C ist kein Widerstandswert \u2013 bitte z. B. 957, "
                       "4k7, 4,7k oder 0R47 eingeben",
                       "Mehr als 0 und h\u00F6chstens 3600 s"}
        << QStringList{"--stock \"drawer.txt\" line 2: \"zwei\" is no resistance (expected a "
                       "value in ohms or a letter code: 957, 4k7, 4,7k, 1M, 0R47)",
                       "--time-limit \"0\": expected seconds above 0 and at most 3600"};
    // A stock the caller could not read is not taken for an empty one, nor a series it
    // refused for the usual E24 (which has nothing up to 0,5 ohms).
    QTest::newRow("refused stock")
        << QStringList{"target=0", "stock="} << QList<int>{int(calc::CombineField::Stock)}
        << QStringList{"Mehr als 0 und h\u00F6chstens 1 T\u2126"}
        << QStringList{"TARGET: \"0\" is not above 0"};
    QTest::newRow("refused series")
        << QStringList{"target=0", "max=0R5"} << QList<int>{int(calc::CombineField::Series)}
        << QStringList{"Mehr als 0 und h\u00F6chstens 1 T\u2126"}
        << QStringList{"TARGET: \"0\" is not above 0"};
}

// Works like combineQuestionProblems(), but with the reading that collects all problems, and then
// holds the two readings against each other.
void TestWording::combineEveryProblem()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, refused);
    QFETCH(QStringList, german);
    QFETCH(QStringList, english);
    const calc::CombineTexts typed = combineTexts(texts);
    std::vector<calc::CombineField> refusedFields;
    // The table stores the fields as plain int, a type Qt Test knows without a declaration; here
    // they become enum values again.
    for (const int field : refused)
        refusedFields.push_back(calc::CombineField(field));
    const auto read = calc::readCombineTexts(typed, refusedFields);
    // The accepted case of the variant would make std::get throw in the loop below.
    QVERIFY(std::holds_alternative<std::vector<calc::CombineTextProblem>>(read));
    QStringList germanRead;
    QStringList englishRead;
    for (const calc::CombineTextProblem &problem :
         std::get<std::vector<calc::CombineTextProblem>>(read)) {
        germanRead << text(report::problemText(problem, typed, Language::German));
        englishRead << text(report::problemText(problem, typed, Language::English, "drawer.txt"));
    }
    // Comparing whole lists catches a problem too many, one too few and a wrong order alike.
    QCOMPARE(germanRead, german);
    QCOMPARE(englishRead, english);
    // The first of them is the one problem of the single reading.
    const auto first = calc::readCombineQuestion(typed);
    // The single reading takes no list of refused fields, so it may stop at another problem where
    // the caller refused one; such rows are left out of this comparison.
    if (refused.isEmpty())
        QCOMPARE(text(report::problemText(std::get<calc::CombineTextProblem>(first), typed,
                                          Language::English, "drawer.txt")),
                 english.first());
}

// An axis's ticks keep their plain form, and gain digits only where neighbours would read alike.
void TestWording::tickLabels_data()
{
    // Ticks are given as a set, since the digits of one label depend on its neighbours.
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<QStringList>("labels");

    // Halves show one decimal and whole numbers none: the labels are not padded to a common
    // length. The decimal sign is the comma.
    QTest::newRow("plain ticks") << QList<double>{0, 2.5, 5, 7.5}
                                 << QStringList{"0", "2,5", "5", "7,5"};
    // The steps are 0.0000000002, so ten decimals are needed before the labels differ. The first
    // stays "12", as it is already distinct from the others.
    QTest::newRow("steps below a nanovolt") << QList<double>{12, 12.0000000002, 12.0000000004}
                                            << QStringList{"12", "12,0000000002", "12,0000000004"};
}

// Hands all ticks over in one call and compares the labels in their order.
void TestWording::tickLabels()
{
    QFETCH(QList<double>, ticks);
    QFETCH(QStringList, labels);

    QStringList found;
    for (const std::string &label : report::tickTexts({ticks.begin(), ticks.end()}))
        found << QString::fromStdString(label);
    QCOMPARE(found, labels);
}

// Gives the program a main without an application object, which is enough because the tests do
// nothing but build and compare text. The macro needs the class declared above it; the tests
// defined further down are found when linking.
QTEST_APPLESS_MAIN(TestWording)
// The classes as the planner's choice and ledClass's --help list them: grouped by their range.
void TestWording::ledClassGroups()
{
    // One entry per group in each language, in the order the report lists them, which the
    // comparisons below fix as well.
    QStringList german;
    QStringList english;
    for (const auto &group : report::ledClassGroups()) {
        // German gives the typical voltage and the range with an en dash; English gives the range
        // alone with a hyphen, and keeps the decimal comma.
        german << QString::fromStdString(
            report::ledClassGroupText(group, report::Language::German));
        english << QString::fromStdString(
            report::ledClassGroupText(group, report::Language::English));
    }
    // The inner brackets are needed: without them the preprocessor would split the list at its
    // commas into further macro arguments.
    QCOMPARE(german,
             (QStringList{"rot: 1,9 V (1,6\u20132,2 V)", "gelb/gr\u00FCn: 2,2 V (1,9\u20132,5 V)",
                          "blau/wei\u00DF: 3,5 V (3,0\u20134,0 V)"}));
    QCOMPARE(english, (QStringList{"red (1,6-2,2 V)", "yellow or green (1,9-2,5 V)",
                                   "blue or white (3,0-4,0 V)"}));
    // The command line's help is the English groups joined by a comma and a space, so a change to
    // a group shows up here as well.
    QCOMPARE(
        report::fieldWords(calc::CircuitField::LedClass).help,
        std::string("red (1,6-2,2 V), yellow or green (1,9-2,5 V), blue or white (3,0-4,0 V)"));
}

#include "tst_wording.moc"

// The one formatter of figures: prefixes from m to T, rounding that carries into the next
// prefix, the no-break space a window asks for, and the text beyond the largest rating, which
// the circuit's table, the combination's table and both tabs share.
void TestWording::figures_data()
{
    // Both columns are finished texts: the formatters run while the table is filled, and figures()
    // merely compares. A crash in a formatter therefore appears in this function, before any row
    // is tested.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("expected");
    // Shortens a row to its name, the formatter's result and the literal, and decodes both texts
    // as UTF-8 so that signs and no-break spaces compare as characters.
    const auto row = [](const char *name, const std::string &written, const char *expected) {
        QTest::newRow(name) << text(written) << QString::fromUtf8(expected);
    };
    const Language de = Language::German, en = Language::English;
    // Below 1 the figure moves to the milli prefix: 0.47 becomes 470.
    row("below an ohm in milliohms", report::fourDigitsText(0.47, "\u2126", de), "470 m\u2126");
    // Four significant digits: 956.45 keeps one decimal.
    row("four digits", report::fourDigitsText(956.45, "\u2126", de), "956,5 \u2126");
    // 999.96 rounds to 1000 at four digits, which must then read 1 k and not 1000 with the old
    // prefix. The prefix is thus settled after rounding, and zeros at the end are dropped.
    row("rounding carries to the next prefix", report::fourDigitsText(999.96, "\u2126", de),
        "1 k\u2126");
    // The same one prefix lower: 0.99996 is 999.96 milliohms, rounds to 1000 and comes out as 1
    // without a prefix.
    row("rounding carries out of milliohms", report::fourDigitsText(0.99996, "\u2126", de),
        "1 \u2126");
    // The one row here that shows the decimal point of English in a figure with a prefix.
    row("tera above 999 giga", report::fourDigitsText(1.5e12, "\u2126", en), "1.5 T\u2126");
    // The last argument is put between figure and unit; without it an ordinary space is used.
    row("milliwatts kept with their unit", report::fourDigitsText(6.8e-3, "W", de, "\u00a0"),
        "6,8\u00a0mW");
    // 6.8 microwatts stay in milliwatts, as 0.0068, because milli is the smallest prefix this
    // formatter picks.
    row("no prefix below milli", report::fourDigitsText(6.8e-6, "W", de), "0,0068 mW");
    row("kilowatts", report::fourDigitsText(1200, "W", de), "1,2 kW");
    // Leading zeros do not count as digits: 4998 are the four that remain.
    row("negative, four significant", report::fourSignificant(-0.0499831, de), "-0,04998");
    row("rating", report::ratingText(0.125, de), "0,125 W");
    // No rating means that even the largest, 10 W, is too small.
    row("beyond the largest rating", report::ratingText(std::nullopt, en), "> 10 W");
    // The no-break space replaces both gaps, after the sign and before the unit.
    row("beyond the largest rating, kept together", report::ratingText(std::nullopt, de, "\u00a0"),
        ">\u00a010\u00a0W");
    // The number counts billionths: 500,000,000 of them are 0.5.
    row("nanos in full", report::nanosText(500'000'000, de), "0,5");
    // A combination's figures come from its exact value, halves rounded away from zero as the
    // circuit's are: 1 + 1,5 + 1000 ohm is 1002,5, and 957 ohm at -5 % is 909,15.
    using N = calc::Network;
    // A resistance is held as digits times a power of ten, so part(15, -1) is 1.5 ohms and part(1,
    // 3) is 1000.
    const auto part = [](std::int64_t digits, int exponent) {
        return N{N::Kind::Part, {digits, exponent}, {}};
    };
    // One setting serves the cases below: the tolerance of 5 %, given in billionths, stays, and
    // the target is replaced where needed.
    report::CombineSetting setting;
    setting.target = {10025, -1};
    setting.tolerance = 5'000'000'000;
    // The values go to the members by position: number of parts, network, resistance, deviation,
    // whether it is exact, and the two ends of the worst case. 1002.5 less and plus 5 % gives
    // 952.375 and 1052.625.
    calc::Combination combination{
        3,        N{N::Kind::Series, {}, {part(1, 0), part(15, -1), part(1, 3)}},
        1002.5,   0,
        true,     952.375,
        1052.625, {},
        {}};
    // 1002.5 lies halfway between 1002 and 1003 at four digits; rounding to the even digit would
    // give 1.002.
    row("exact value, a half rounded away from zero",
        report::combinationTexts(setting, combination, en).value, "1.003\u00a0k\u2126, exact");
    setting.target = {957, 0};
    // 47 + 910 hits the target of 957 exactly, so the worst case can be worked out exactly too.
    combination = {
        2, N{N::Kind::Series, {}, {part(47, 0), part(910, 0)}}, 957, 0, true, 909.15, 1004.85, {},
        {}};
    // 909.15 is another half at the fourth digit and must come out as 909,2. The upper end,
    // 1004.85, moves to the next prefix as 1,005 k.
    row("worst case from the exact value",
        report::combinationTexts(setting, combination, de).worstCase,
        "bei \u00b1 5 %: 909,2\u00a0\u2126 \u2026 1,005\u00a0k\u2126");
    // 1000 parallel to 22000 is 22000000 / 23000, about 956.52 ohms. It misses the target, still
    // 957, so the text carries the signed deviation instead of the word for an exact hit.
    combination = {2,
                   N{N::Kind::Parallel, {}, {part(1, 3), part(22, 3)}},
                   956.52173913043478,
                   -0.0499833,
                   false,
                   908.7,
                   1004.3,
                   {},
                   {}};
    row("deviation signed", report::combinationTexts(setting, combination, de).value,
        "956,5\u00a0\u2126, -0,04998 %");
    // The table of prefixes reaches further down than the formatter of figures, which stops at
    // milli.
    row("micro", std::string(report::siPrefix(-6)), "\u00b5");
    // Powers that are no multiple of three have no prefix and give an empty text.
    row("no prefix between", std::string(report::siPrefix(4)), "");

    // The windows' screen and speech forms; the tables above keep their hyphen.
    row("screen: a minus sign before a figure", report::screenText("956,5 \u2126, -0,04998 %"),
        "956,5 \u2126, \u22120,04998 %");
    // A hyphen after a letter stays, even in front of a digit; one after a bracket and before a
    // digit is a sign.
    row("screen: hyphens in words stay", report::screenText("E-Reihe LED-1 (-3)"),
        "E-Reihe LED-1 (\u22123)");
    // The ellipsis between two figures is spoken as a range, the prefix joins its unit in one
    // word, and no-break spaces become ordinary ones.
    row("spoken: a range and its units",
        report::spokenText("bei \u00b1 5 %: 909,1\u00a0\u2126 \u2026 1,005\u00a0k\u2126"),
        "bei plus minus 5 %: 909,1 Ohm bis 1,005 Kiloohm");
    // What a dash is read as depends on its surroundings. Between figures it is a range; the next
    // two rows show the other cases.
    row("spoken: a dash between figures", report::spokenText("18,96 \u2013 24,59 mA"),
        "18,96 bis 24,59 mA");
    // Without spaces around it the dash is a range between words too.
    row("spoken: a dash inside a name", report::spokenText("Strom min\u2013max"),
        "Strom min bis max");
    // With spaces and words around it the dash is a pause, written as a comma.
    row("spoken: a dash between words", report::spokenText("Keine Zahl \u2013 bitte 12"),
        "Keine Zahl, bitte 12");
    // A dash on its own stands for an absent value and is replaced by the word passed in, so that
    // it agrees with the noun it is read after.
    row("spoken: no value", report::spokenText("\u2013", "keine"), "keine");
    // An empty text is treated like the lone dash; without a word passed in, "keiner" is used.
    row("spoken: nothing", report::spokenText(""), "keiner");
    // Plus and the parallel sign are spoken as connections, while the brackets stay to keep the
    // grouping.
    row("spoken: parallel and series",
        report::spokenText("100 \u2126 + (2,2 k\u2126 \u2225 4,7 M\u2126)"),
        "100 Ohm in Reihe mit (2,2 Kiloohm parallel zu 4,7 Megaohm)");
    // The hyphen and the true minus sign are both read as minus, and the check mark is dropped
    // with the space behind it.
    row("spoken: signs", report::spokenText("\u2248 -0,5 %, \u22121 m\u2126, \u2714 empfohlen"),
        "etwa minus 0,5 %, minus 1 Milliohm, empfohlen");
    // At the end of a text the ellipsis is no range and is left out.
    row("spoken: a note cut short", report::spokenText("Suche l\u00e4uft \u2026"),
        "Suche l\u00e4uft");
}

// The work was done while the rows were built; this reports each figure under its own row name.
void TestWording::figures()
{
    QFETCH(QString, written);
    QFETCH(QString, expected);
    QCOMPARE(written, expected);
}

// The rings of a combination's parts follow the tolerance the parts are made in: three rings at
// 20 %, four with silver or gold, five from 2 % on.
void TestWording::partRings_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("tolerance"); // typed, or empty for the series' own
    QTest::addColumn<int>("rings");
    QTest::addColumn<QString>("last"); // the tolerance ring; empty: none
    // A tolerance of 20 % is shown by the absence of a ring, so no last colour is expected.
    QTest::newRow("E3") << "E3"
                        << "" << 3 << "";
    QTest::newRow("E6") << "E6"
                        << "" << 3 << "";
    // From here on the last ring tells the series' own tolerance: silver for 10 % and gold for 5 %
    // behind two digits and a multiplier.
    QTest::newRow("E12") << "E12"
                         << "" << 4 << "silver";
    QTest::newRow("E24") << "E24"
                         << "" << 4 << "gold";
    // Three digits instead of two bring the fifth ring, with red for 2 %.
    QTest::newRow("E48") << "E48"
                         << "" << 5 << "red";
    QTest::newRow("E96") << "E96"
                         << "" << 5 << "brown";
    QTest::newRow("E192") << "E192"
                          << "" << 5 << "green";
    // The typed tolerance overrides the 5 % of the series and changes the number of rings as well
    // as the colour: a two-digit value gets five.
    QTest::newRow("E24 made in 1 %") << "E24"
                                     << "1" << 5 << "brown";
    // No colour stands for 3 %, so the ring is left out rather than showing the series' silver.
    QTest::newRow("E12 at a tolerance no ring means") << "E12"
                                                      << "3" << 3 << "";
}

// Goes the whole way from the typed texts through the search to the rings in the report, as the
// rings depend on the setting that combineSetting() takes from the reading.
void TestWording::partRings()
{
    QFETCH(QString, series);
    QFETCH(QString, tolerance);
    QFETCH(int, rings);
    QFETCH(QString, last);
    // An empty tolerance is passed as "tolerance=", which leaves the field empty and so lets the
    // series decide.
    const auto read = calc::readCombineQuestion(
        combineTexts({"target=957", "parts=2", "series=" + series, "tolerance=" + tolerance}));
    QVERIFY(std::holds_alternative<calc::CombineReading>(read));
    const calc::CombineReading &reading = std::get<calc::CombineReading>(read);
    const auto answer = calc::combine(reading.question);
    QVERIFY(std::holds_alternative<calc::CombineAnswer>(answer));
    const report::CombineSetting setting = report::combineSetting(reading, "957");
    // Counts the parts looked at, because the loops below would pass without a single check if the
    // search gave no answers.
    int checked = 0;
    for (const calc::Combination &combination : std::get<calc::CombineAnswer>(answer).answers) {
        const report::CombinationTexts texts =
            report::combinationTexts(setting, combination, Language::English);
        for (const auto &part : texts.parts) {
            const QString name =
                text(part.value) + ": " + text(report::bandNames(part.rings, Language::English));
            // The number of rings is checked first, so back() below is not reached with an empty
            // list. The name lists value and colours, which tells a failing part from the others.
            QVERIFY2(int(part.rings.size()) == rings, qPrintable(name));
            if (!last.isEmpty())
                QVERIFY2(text(std::string(
                             report::bandName(part.rings.back(), Language::English))) == last,
                         qPrintable(name));
            ++checked;
        }
    }
    // With at most two parts, one single resistor and one pair already make three.
    QVERIFY(checked >= 3);
}
