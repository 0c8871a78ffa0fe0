// SPDX-License-Identifier: MIT
#include "calc/resistorcode.h"

#include <QtTest>

#include <string>
#include <vector>

namespace {

using calc::Band;
using calc::CodeForm;
using calc::CodeProblem;
using calc::CodeReading;
using calc::ESeries;
using calc::ExactValue;

using Kind = CodeProblem::Kind;

// "bands 4700 5% 50ppm reversed": what a row of the tables compares.
QString describe(const CodeReading &reading)
{
    // toText() is called without a separator and writes a dot, so expected rows say "0.47" even
    // where the input was typed "0,47".
    QString text = QString::fromUtf8(calc::codeFormName(reading.form)) + " " +
                   QString::fromStdString(reading.ohms.toText());
    // Written only when the reading carries a tolerance: "R47" gives "letter 0.47" with nothing
    // after it, while three colour bands give "20%" although no ring says so.
    if (reading.tolerancePct)
        text += " " + QString::fromStdString(reading.tolerancePct->toText()) + "%";
    if (reading.tcrPpmK)
        text += " " + QString::number(*reading.tcrPpmK) + "ppm";
    if (reading.reversed)
        text += " reversed";
    return text;
}

// Keeps the order in which readCode returns its readings, which the tables rely on. A failed read
// becomes the single entry "problem N", N being the number of the kind, so a table row fails with
// a visible difference instead of std::get throwing.
QStringList readings(const std::string &text)
{
    const auto result = calc::readCode(text);
    if (const auto *problem = std::get_if<CodeProblem>(&result))
        return {"problem " + QString::number(static_cast<int>(problem->kind))};
    QStringList described;
    for (const CodeReading &reading : std::get<std::vector<CodeReading>>(result))
        described << describe(reading);
    return described;
}

// Joins the English names with single blanks, a form readCode accepts, so roundTrip can feed the
// result straight back in. An empty list gives an empty string, which bandChoices uses for "no
// choices".
std::string bandText(const std::vector<Band> &bands)
{
    std::string text;
    for (const Band band : bands)
        text += (text.empty() ? "" : " ") + std::string(calc::englishBandName(band));
    return text;
}

// Overload for codes that may not exist. The inner call passes a plain vector and so picks the
// overload above rather than this one again. "null" keeps a missing code apart from an empty list
// of bands.
QString bandText(const std::optional<std::vector<Band>> &bands)
{
    return bands ? QString::fromStdString(bandText(*bands)) : QString("null");
}

QString codeText(const std::optional<std::string> &code)
{
    return code ? QString::fromStdString(*code) : QString("null");
}

} // namespace

// Qt Test calls each private slot as a test and runs the slot of the same name ending in _data
// first to fill its table; the test then runs once per row. The pairs of names must therefore stay
// matched. The class has no fields, so no test depends on another.
class TestResistorCode : public QObject
{
    Q_OBJECT

private slots:
    void exactValue_data();
    void exactValue();
    void facts_data();
    void facts();
    void everyReading_data();
    void everyReading();
    void codesOfAValue_data();
    void codesOfAValue();
    void roundTrip_data();
    void roundTrip();
    void badInput_data();
    void badInput();
    void bandChoices_data();
    void bandChoices();
};

// A value is digits times ten to the exponent: 47 and 2 make 4700. Each row gives the double and
// the text, with a decimal comma, that this pair must produce.
void TestResistorCode::exactValue_data()
{
    QTest::addColumn<qint64>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << qint64(47) << 2 << 4700.0 << "4700";
    // 4700 times 10^-3 is 4.7; the text must not become "4,700".
    QTest::newRow("trailing zeros dropped") << qint64(4700) << -3 << 4.7 << "4,7";
    QTest::newRow("below one") << qint64(47) << -2 << 0.47 << "0,47";
    QTest::newRow("no binary residue") << qint64(499) << -1 << 49.9 << "49,9";
    // The exponent must not add zeros to a zero: 0 with exponent 5 is still "0".
    QTest::newRow("zero") << qint64(0) << 5 << 0.0 << "0";
}

void TestResistorCode::exactValue()
{
    QFETCH(qint64, digits);
    QFETCH(int, exponent);
    QFETCH(double, number);
    QFETCH(QString, text);
    const ExactValue value{digits, exponent};
    // The nearest double, which 49.9 written in the source also is.
    QCOMPARE(value.toDouble(), number);
    QCOMPARE(QString::fromStdString(value.toText(',')), text);
    // The same value in another split: 47 and 2 become 47000 and -1. Equality must compare the
    // values, not the two fields. For the zero row both sides are zero whatever the exponent.
    const ExactValue scaled{digits * 1000, exponent - 3};
    QVERIFY(value == scaled);
    // One step more in the last digit must make a difference, so an equality that accepts
    // everything fails here. In the zero row this compares 0 with 100000.
    QVERIFY(!(value == ExactValue{digits + 1, exponent}));
}

// Each row names only the reading that must come first; further readings of the same text are the
// matter of everyReading. In the colour rows the digits come first, then the multiplier, then
// tolerance and coefficient where present: yellow 4, violet 7, red x100, gold 5%.
void TestResistorCode::facts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("first");

    QTest::newRow("4 bands") << "yellow violet red gold"
                             << "bands 4700 5%";
    QTest::newRow("German words") << "gelb lila rot gold"
                                  << "bands 4700 5%";
    QTest::newRow("IEC 60757 letters") << "YE VT RD GD"
                                       << "bands 4700 5%";
    QTest::newRow("capitals, hyphens") << "Gelb-Lila-Rot-Gold"
                                       << "bands 4700 5%";
    // Lower-casing has to handle the capital umlaut as well as ASCII letters. Green 5, blue 6,
    // black x1 give 56, and three bands imply 20%.
    QTest::newRow("commas, umlaut in capitals") << "GR\u00dcN,blau,schwarz"
                                                << "bands 56 20%";
    QTest::newRow("5 bands") << "yellow-violet-black-brown-brown"
                             << "bands 4700 1%";
    // With five bands the third ring is a digit, not the multiplier: 330 x 100 is 33000. Taking
    // the black ring as the multiplier would give 33.
    QTest::newRow("5 bands, not 33 ohms") << "orange orange black red brown"
                                          << "bands 33000 1%";
    QTest::newRow("6 bands") << "brown black black brown brown red"
                             << "bands 1000 1% 50ppm";
    QTest::newRow("3 bands") << "yellow violet red"
                             << "bands 4700 20%";
    QTest::newRow("pink x0,001") << "brown black pink gold"
                                 << "bands 0.01 5%";
    QTest::newRow("silver x0,01") << "yellow violet silver silver"
                                  << "bands 0.47 10%";
    QTest::newRow("white x10^9") << "brown black white gold"
                                 << "bands 10000000000 5%";
    QTest::newRow("letter 1R8J") << "1R8J"
                                 << "letter 1.8 5%";
    // The same letter has two roles by its place: the first K is the decimal marker and
    // multiplier, the second the 10% tolerance.
    QTest::newRow("letter 27KK") << "27KK"
                                 << "letter 27000 10%";
    QTest::newRow("letter R47") << "R47"
                                << "letter 0.47";
    QTest::newRow("letter 2G2") << "2G2"
                                << "letter 2200000000";
    QTest::newRow("letter 1T0M") << "1T0M"
                                 << "letter 1000000000000 20%";
    // Two digits are an index into the 96 values of the E96 series, not a number, and the letter
    // is the multiplier. Index 01 stands for 100, and A multiplies by 1.
    QTest::newRow("EIA-96 01A") << "01A"
                                << "eia96 100";
    QTest::newRow("EIA-96 01Y") << "01Y"
                                << "eia96 1";
    // Index 68 stands for 499, and X multiplies by 0.1, which gives 49.9.
    QTest::newRow("EIA-96 68X") << "68X"
                                << "eia96 49.9";
    QTest::newRow("EIA-96 39D") << "39D"
                                << "eia96 249000";
    QTest::newRow("EIA-96 96F") << "96F"
                                << "eia96 97600000";
    QTest::newRow("EIA-96 lower case") << "01z"
                                       << "eia96 0.1";
    QTest::newRow("SMD 472") << "472"
                             << "smd 4700";
    // With four digits the first three are significant: 470 x 10^1. The three-digit "472" above is
    // 47 x 10^2, the same value.
    QTest::newRow("SMD 4701") << "4701"
                              << "smd 4700";
    QTest::newRow("SMD 12R0, also a letter code") << "12R0"
                                                  << "letter 12";
    QTest::newRow("zero-ohm link") << "000"
                                   << "plain 0";
    QTest::newRow("plain 4,7k") << "4,7k"
                                << "plain 4700";
    QTest::newRow("plain with unit") << "4.7 k\u2126"
                                     << "plain 4700";
    // The Greek capital omega and the ohm sign of the row with "4.7 k" look alike but are
    // different code points, so both need a row.
    QTest::newRow("plain Greek omega") << "47\u03a9"
                                       << "plain 47";
    QTest::newRow("plain Ohm") << "1,5 MOhm"
                               << "plain 1500000";
    // Case matters for this letter in a plain value: m is milli, M is mega. Other letters may be
    // typed in either case, as "4k7j" shows.
    QTest::newRow("plain milli") << "100m"
                                 << "plain 0.1";
    QTest::newRow("4k7 is a letter code first") << "4k7"
                                                << "letter 4700";
    QTest::newRow("letter code in lower case") << "4k7j"
                                               << "letter 4700 5%";
    QTest::newRow("plain 0,47") << "0,47"
                                << "plain 0.47";
    QTest::newRow("plain tera with unit") << "1.5 T\u2126"
                                          << "plain 1500000000000";
    QTest::newRow("plain tera, comma") << "1,5T"
                                       << "plain 1500000000000";
    // The upper end of the accepted range; badInput has 1000T as the first value refused.
    QTest::newRow("plain tera, highest") << "999,9 T"
                                         << "plain 999900000000000";
    QTest::newRow("plain giga beside it") << "1.5 G\u2126"
                                          << "plain 1500000000";
    // Zero ohms is the zero-ohm link, the one value below 0,001 ohm.
    QTest::newRow("zero, plain") << "0"
                                 << "plain 0";
    QTest::newRow("zero, letter code") << "0R"
                                       << "letter 0";
    // Leading zeros: a value reads as any number does, a letter code has none.
    QTest::newRow("leading zero before a prefix") << "07K"
                                                  << "plain 7000";
    // Index 07 stands for 115, and R multiplies by 0.01, which gives 1.15. Read as a letter code
    // it would have been 7 ohms.
    QTest::newRow("leading zero before R: EIA-96 only") << "07R"
                                                        << "eia96 1.15";
    // A milli value carries no tolerance letter; the letter code writes it with R.
    QTest::newRow("milliohms as a letter code") << "R00255K"
                                                << "letter 0.00255 10%";

    // Tolerance rings: IEC 60062:2016 including orange and yellow.
    const QList<std::pair<QString, QString>> tolerances = {
        {"brown", "1%"},   {"red", "2%"},       {"green", "0.5%"},
        {"blue", "0.25%"}, {"violet", "0.1%"},  {"gold", "5%"},
        {"silver", "10%"}, {"orange", "0.05%"}, {"yellow", "0.02%"},
    };
    // The colour under test is the fourth ring behind a fixed 10 x 100, so only the tolerance
    // varies from row to row.
    for (const auto &[colour, tolerance] : tolerances) {
        // addRow formats the name as printf does and needs a C string, hence qPrintable.
        QTest::addRow("tolerance %s", qPrintable(colour))
            << "brown black red " + colour << "bands 1000 " + tolerance;
    }
    const QList<std::pair<QString, int>> coefficients = {
        {"black", 250}, {"brown", 100}, {"red", 50},   {"orange", 15}, {"yellow", 25},
        {"green", 20},  {"blue", 10},   {"violet", 5}, {"grey", 1},
    };
    // The coefficient is the sixth ring, so three digits come first: 100 x 10 is 1000, with brown
    // for 1%.
    for (const auto &[colour, ppm] : coefficients) {
        QTest::addRow("coefficient %s", qPrintable(colour))
            << "brown black black brown brown " + colour
            << "bands 1000 1% " + QString::number(ppm) + "ppm";
    }
}

void TestResistorCode::facts()
{
    QFETCH(QString, code);
    QFETCH(QString, first);
    const QStringList found = readings(code.toStdString());
    // front() on an empty list is undefined, and QVERIFY leaves the function when it fails, so
    // this check has to come first.
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.front(), first);
}

// Rows list all readings in order: which interpretations a text allows, which is offered first and
// which are merged.
void TestResistorCode::everyReading_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");

    // As a letter code R is the decimal point, giving 10. As EIA-96, index 10 stands for 124 and R
    // multiplies by 0.01, giving 1.24.
    QTest::newRow("letter code or EIA-96") << "10R" << QStringList{"letter 10", "eia96 1.24"};
    // Forwards this is 100 x 10. From the other end it is brown brown black, black, brown: 110 x 1
    // at 1%. Both are standard values, so the order typed comes first.
    QTest::newRow("backwards too, both standard values")
        << "brown black black brown brown" << QStringList{"bands 1000 1%", "bands 110 1% reversed"};
    // Gold cannot be a first digit, so only the reading from the other end remains: yellow violet
    // red gold.
    QTest::newRow("tolerance ring typed first")
        << "gold red violet yellow" << QStringList{"bands 4700 5% reversed"};
    // Forwards the last ring would have to be a tolerance, which grey is not. Backwards it is grey
    // red black brown: 82 x 1 at 1%.
    QTest::newRow("grey is no tolerance ring")
        << "brown black red grey" << QStringList{"bands 82 1% reversed"};
    QTest::newRow("the same rings both ways, once")
        << "red red red" << QStringList{"bands 2200 20%"};
    // 47 x 10^2 is a standard value and 472 is not, so the SMD reading goes ahead of the number as
    // typed.
    QTest::newRow("standard value first") << "472" << QStringList{"smd 4700", "plain 472"};
    // Here 4700 and 470 x 10^0 are both standard, so being standard does not decide and the typed
    // number wins.
    QTest::newRow("typed ohms before SMD") << "4700" << QStringList{"plain 4700", "smd 470"};
    // Neither 1253 nor 125 x 10^3 is a standard value; again the typed number comes first.
    QTest::newRow("not standard, as typed") << "1253" << QStringList{"plain 1253", "smd 125000"};
    QTest::newRow("letter and plain value agree") << "2M2" << QStringList{"letter 2200000"};
}

// Compares the whole list, so an additional, missing or reordered reading fails, not just a wrong
// first one.
void TestResistorCode::everyReading()
{
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    QCOMPARE(readings(code.toStdString()), expected);
}

// The opposite direction to the tables above: from a value to its codes. "null" marks a code that
// cannot express the value exactly.
void TestResistorCode::codesOfAValue_data()
{
    QTest::addColumn<qint64>("digits");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<QStringList>("codes"); // bands4, bands5, letter, smd3, smd4, eia96

    // Five bands and four-digit SMD need a third digit, so 47 x 100 is written as 470 x 10. There
    // is no EIA-96 code because 470 is not an E96 value.
    QTest::newRow("4,7 k") << qint64(47) << 2 << QStringList{"yellow violet red gold",
                                                             "yellow violet black brown brown",
                                                             "4K7",
                                                             "472",
                                                             "4701",
                                                             "null"};
    QTest::newRow("0,47") << qint64(47) << -2 << QStringList{"yellow violet silver gold",
                                                             "yellow violet black pink brown",
                                                             "R47",
                                                             "R47",
                                                             "R470",
                                                             "null"};
    // Two-digit forms cannot hold 499 without rounding, so they must be absent rather than
    // approximate.
    QTest::newRow("49,9, three digits")
        << qint64(499) << -1
        << QStringList{"null", "yellow white white gold brown", "49R9", "null", "49R9", "68X"};
    QTest::newRow("1") << qint64(1) << 0 << QStringList{"brown black gold gold",
                                                        "brown black black silver brown",
                                                        "1R0",
                                                        "1R0",
                                                        "1R00",
                                                        "01Y"};
    // Four bands reach it as 10 x 0.001 with pink. Five bands would need 100 x 0.0001, and no ring
    // stands for that multiplier.
    QTest::newRow("0,01, lowest two-digit bands")
        << qint64(1) << -2
        << QStringList{"brown black pink gold", "null", "R01", "R01", "R010", "null"};
    // Three characters leave room for two decimals after the R, so 0.001 needs the four-character
    // R001.
    QTest::newRow("0,001") << qint64(1) << -3
                           << QStringList{"null", "null", "R001", "null", "R001", "null"};
    // White is the digit 9 and also the multiplier 10^9: 99 x 10^9. With three digits the same
    // value is 990 x 10^8, hence grey and "9908".
    QTest::newRow("99 G, highest multiplier")
        << qint64(99) << 9 << QStringList{"white white white gold",
                                          "white white black grey brown",
                                          "99G",
                                          "999",
                                          "9908",
                                          "null"};
    QTest::newRow("97,6 M, last EIA-96")
        << qint64(976) << 5
        << QStringList{"null", "white violet blue green brown", "97M6", "null", "9765", "96F"};
    // Two digits would need 10 x 10^11, beyond the highest multiplier, so only the letter code is
    // left.
    QTest::newRow("1 T") << qint64(1) << 12
                         << QStringList{"null", "null", "1T0", "null", "null", "null"};
    QTest::newRow("five digits") << qint64(12345) << 0
                                 << QStringList{"null", "null", "12K345", "null", "null", "null"};
    // Zero has no colour code here, while the SMD forms fill their full width with zeros.
    QTest::newRow("zero-ohm link")
        << qint64(0) << 0 << QStringList{"null", "null", "0R", "000", "0000", "null"};
}

void TestResistorCode::codesOfAValue()
{
    QFETCH(qint64, digits);
    QFETCH(int, exponent);
    QFETCH(QStringList, codes);
    const calc::ValueCodes found = calc::codesOf({digits, exponent});
    // Must stay in the order given for the "codes" column, since the lists are compared by
    // position.
    const QStringList written = {bandText(found.bands4), bandText(found.bands5),
                                 codeText(found.letter), codeText(found.smd3),
                                 codeText(found.smd4),   codeText(found.eia96)};
    QCOMPARE(written, codes);
}

void TestResistorCode::roundTrip_data()
{
    QTest::addColumn<ESeries>("series");
    for (const ESeries series :
         {ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192}) {
        QTest::newRow(calc::seriesName(series).data()) << series;
    }
}

// Every value of the series under every band multiplier, written in every code it has, reads
// back to the same value.
void TestResistorCode::roundTrip()
{
    QFETCH(ESeries, series);
    // E6, E12 and E24 have two significant digits and the finer series three, which decides the
    // number of bands that must exist for every value.
    const bool twoDigits = calc::significantDigits(series) == 2;
    for (const int mantissa : calc::seriesMantissas(series)) {
        // From pink, 10^-3, to white, 10^9: the full range of the multiplier ring.
        for (int exponent = -3; exponent <= 9; ++exponent) {
            const ExactValue value{mantissa, exponent};
            const calc::ValueCodes codes = calc::codesOf(value);
            // Names the value in failure messages, for example "47e-3", as one table row covers a
            // whole series.
            const std::string name = std::to_string(mantissa) + "e" + std::to_string(exponent);
            const bool e96 = series == ESeries::E48 || series == ESeries::E96;
            QVERIFY2(codes.letter, name.c_str());
            // Only the band count natural to the series is demanded. The other may be missing:
            // 10e-3 has no five-band code, and 499 has no four-band one.
            QVERIFY2(twoDigits ? codes.bands4.has_value() : codes.bands5.has_value(), name.c_str());
            // Reads as "if E48 or E96, and the exponent is at most 5, an EIA-96 code must exist".
            // The letter F, x10^5, is the highest multiplier of that code.
            QVERIFY2(!e96 || exponent > 5 || codes.eia96, name.c_str());
            // The series must be recognised from the value in any decade, not from the bare
            // mantissa alone.
            const auto holding = calc::seriesHolding(value);
            QVERIFY2(std::find(holding.begin(), holding.end(), series) != holding.end(),
                     name.c_str());

            std::vector<std::string> texts;
            // Codes the value does not have are skipped here; the checks above have already made
            // sure that the required ones exist.
            for (const auto &bands : {codes.bands4, codes.bands5}) {
                if (bands)
                    texts.push_back(bandText(*bands));
            }
            for (const auto &code : {codes.letter, codes.smd3, codes.smd4, codes.eia96}) {
                if (code)
                    texts.push_back(*code);
            }
            for (const std::string &text : texts) {
                const auto result = calc::readCode(text);
                // Points into result, which therefore has to stay alive until the checks below are
                // done; it is null if the text was refused.
                const auto *found = std::get_if<std::vector<CodeReading>>(&result);
                QVERIFY2(found, (name + " " + text).c_str());
                // One matching reading is enough, because a text can have others too: "472" is
                // also plain 472. The match must run in the direction written, and the codes
                // stored in the reading must equal those the text was made from.
                const bool back =
                    std::any_of(found->begin(), found->end(), [&](const CodeReading &reading) {
                        return reading.ohms == value && !reading.reversed && reading.codes == codes;
                    });
                QVERIFY2(back, (name + " " + text).c_str());
            }
        }
    }
}

// Besides the kind, a row gives the offending word as typed, the ring counted from 0 and the
// number of bands. Where these do not apply the row has an empty word, -1 and 0.
void TestResistorCode::badInput_data()
{
    // Bytes rather than QString, because some rows hold sequences that are not valid UTF-8.
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << QByteArray("") << Kind::Empty << "" << -1 << 0;
    QTest::newRow("blanks") << QByteArray(" \t ") << Kind::Empty << "" << -1 << 0;
    QTest::newRow("7 bands") << QByteArray("brown black black brown brown red red")
                             << Kind::BandCount << "" << -1 << 7;
    QTest::newRow("2 bands") << QByteArray("rot rot") << Kind::BandCount << "" << -1 << 2;
    // Gold stands where a digit must be from either end, so turning the code round does not help.
    // The problem is reported for the order typed: ring 0.
    QTest::newRow("tolerance colour first and last")
        << QByteArray("gold violet red gold") << Kind::MisplacedColour << "gold" << 0 << 4;
    QTest::newRow("black first, either way")
        << QByteArray("Black brown red gold") << Kind::MisplacedColour << "Black" << 0 << 4;
    // White fails as sixth ring. From the other end the fifth ring would be black, which is no
    // tolerance, so that direction fails as well.
    QTest::newRow("white is no coefficient") << QByteArray("brown black black brown brown white")
                                             << Kind::MisplacedColour << "white" << 5 << 6;
    // "violett" passes as a spelling of violet; the word reported is the first one that is not
    // known.
    QTest::newRow("unknown colour word")
        << QByteArray("yellow violett rod gold") << Kind::UnknownWord << "rod" << -1 << 0;
    // The index runs from 01 to 96; this row and the next lie just outside at both ends.
    QTest::newRow("EIA-96 00") << QByteArray("00A") << Kind::Eia96Index << "00" << -1 << 0;
    QTest::newRow("EIA-96 97") << QByteArray("97A") << Kind::Eia96Index << "97" << -1 << 0;
    QTest::newRow("two markers") << QByteArray("1K2K3") << Kind::LetterCode << "1K2K3" << -1 << 0;
    QTest::newRow("trailing letter no tolerance")
        << QByteArray("4K7X") << Kind::ToleranceLetter << "X" << -1 << 0;
    QTest::newRow("invalid UTF-8") << QByteArray("gelb \xff") << Kind::InvalidUtf8 << "" << -1 << 0;
    // The bytes c0 af encode a slash in two bytes where one is enough, a form UTF-8 forbids.
    QTest::newRow("overlong UTF-8")
        << QByteArray("4,7 k\xc0\xaf") << Kind::InvalidUtf8 << "" << -1 << 0;
    // This number would still fit into 64 bits, so it is the count of digits that is refused, not
    // an overflow.
    QTest::newRow("19 digits") << QByteArray("1234567890123456789") << Kind::TooManyDigits
                               << "1234567890123456789" << -1 << 0;
    // Zeros around the digits must not carry a value past every code, or past a double.
    const QByteArray huge = "1" + QByteArray(309, '0') + "R";
    // 10^309 exceeds the largest double, about 1.8 x 10^308. It has one significant digit, so the
    // result is OutOfRange and not TooManyDigits.
    QTest::newRow("beyond a double") << huge << Kind::OutOfRange << QString(huge) << -1 << 0;
    QTest::newRow("1000T") << QByteArray("1000T") << Kind::OutOfRange << "1000T" << -1 << 0;
    QTest::newRow("1000 T plain") << QByteArray("1000 T\u2126") << Kind::OutOfRange
                                  << "1000 T\u2126" << -1 << 0;
    QTest::newRow("tera alone") << QByteArray("T") << Kind::NotACode << "T" << -1 << 0;
    QTest::newRow("milli with a tolerance letter")
        << QByteArray("2m55K") << Kind::LetterCode << "2m55K" << -1 << 0;
    // Same shape as the row before, but with F the kind is NotACode instead of LetterCode.
    QTest::newRow("milli with a tolerance letter F")
        << QByteArray("3m3F") << Kind::NotACode << "3m3F" << -1 << 0;
    QTest::newRow("below R001") << QByteArray("0,0001") << Kind::OutOfRange << "0,0001" << -1 << 0;
    QTest::newRow("no code") << QByteArray("hello") << Kind::NotACode << "hello" << -1 << 0;
    QTest::newRow("negative") << QByteArray("-47") << Kind::NotACode << "-47" << -1 << 0;
    QTest::newRow("prefix alone") << QByteArray("k") << Kind::NotACode << "k" << -1 << 0;
}

void TestResistorCode::badInput()
{
    QFETCH(QByteArray, code);
    QFETCH(Kind, kind);
    QFETCH(QString, word);
    QFETCH(int, position);
    QFETCH(int, count);
    // The length is passed explicitly, so the view covers exactly the bytes of the row without
    // searching for a terminating zero.
    const auto result = calc::readCode(std::string_view(code.constData(), code.size()));
    const auto *problem = std::get_if<CodeProblem>(&result);
    // Input that is accepted leaves a null pointer; the check ends the test before it is
    // dereferenced.
    QVERIFY(problem);
    QCOMPARE(problem->kind, kind);
    QCOMPARE(QString::fromStdString(problem->word), word);
    QCOMPARE(problem->position, position);
    QCOMPARE(problem->count, count);
}

// Which colours may stand at a position, counted from 0, in a code of the given number of bands.
// The order of the colours is part of the expectation.
void TestResistorCode::bandChoices_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("choices");

    const QString digits = "black brown red orange yellow green blue violet grey white";
    // mid(6) cuts off "black ", since a leading zero is not allowed as first digit.
    QTest::newRow("first digit") << 4 << 0 << digits.mid(6);
    QTest::newRow("third digit") << 5 << 2 << digits;
    // With three bands the ring at position 2 is already the multiplier, whereas with five it is a
    // digit, as in the row above.
    QTest::newRow("multiplier") << 3 << 2 << digits + " gold silver pink";
    QTest::newRow("tolerance") << 6 << 4 << "brown red orange yellow green blue violet gold silver";
    QTest::newRow("coefficient") << 6 << 5
                                 << "black brown red orange yellow green blue violet grey";
    // Four rings have the positions 0 to 3, so position 4 must give an empty list rather than
    // fail.
    QTest::newRow("no such ring") << 4 << 4 << "";
    QTest::newRow("too few rings") << 2 << 0 << "";
}

void TestResistorCode::bandChoices()
{
    QFETCH(int, count);
    QFETCH(int, position);
    QFETCH(QString, choices);
    QCOMPARE(QString::fromStdString(bandText(calc::bandChoices(count, position))), choices);
}

// Runs the tests without creating an application object, as nothing here needs an event loop. The
// moc file is included afterwards because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_APPLESS_MAIN(TestResistorCode)
#include "tst_resistorcode.moc"
