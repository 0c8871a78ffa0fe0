// SPDX-License-Identifier: MIT
#include "calc/bands.h"
#include "calc/decimalreader.h"
#include "calc/eseries.h"
#include "calc/powerrating.h"
#include "calc/resistorcode.h"
#include "calc/seriesformula.h"

#include <QtTest>

#include <cmath>
#include <vector>

namespace {

using calc::Band;
using calc::ESeries;
using calc::StandardValue;

// Copies the returned range into a vector, so that a test can compare a whole series with a
// literal list in one QCOMPARE and also ask for its size.
std::vector<int> mantissas(ESeries series)
{
    const auto values = calc::seriesMantissas(series);
    return {values.begin(), values.end()};
}

// A missing neighbour becomes "none", so one string column can hold both outcomes. The 9 tells
// decimalText how many decimals the integer carries: 470'000'000'000 nano-ohms read "470".
QString describe(const std::optional<StandardValue> &value)
{
    if (!value)
        return "none";
    return QString::fromStdString(calc::decimalText(value->nanoOhms(), 9));
}

// One whole unit in the fixed-point numbers of the tables: 20 * nano is 20 mA in one table and 20
// % in another. It is a qint64, so the products are too; Qt Test wants a cell to have exactly the
// type of its column, and a plain int would be rejected.
constexpr qint64 nano = calc::nanosPerUnit;

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once per
// row. seriesTables and seriesNames have no such table and run once. The slots share no state, so
// a row or a slot can be added without regard to order.
class TestESeries : public QObject
{
    Q_OBJECT

private slots:
    void seriesTables();
    void seriesNames();
    void seriesRows_data();
    void seriesRows();
    void readDecimal_data();
    void readDecimal();
    void seriesNanoOhms_data();
    void seriesNanoOhms();
    void neighbours_data();
    void neighbours();
    void powerRating_data();
    void powerRating();
    void bands_data();
    void bands();
    void decimalToDouble_data();
    void decimalToDouble();
};

void TestESeries::seriesTables()
{
    // E24 has to be listed by hand because it does not follow the rounded power formula:
    // 10^(10/24) * 10 rounds to 26, while the entry at index 10 is 27.
    const std::vector<int> e24 = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    QCOMPARE(mantissas(ESeries::E24), e24);
    std::vector<int> e12;
    std::vector<int> e6;
    for (std::size_t i = 0; i < e24.size(); ++i) {
        // Every second entry of E24 makes E12 and every fourth makes E6, which gives 10, 15, 22,
        // 33, 47, 68 for the latter. The lists are derived here, so a typing error cannot differ
        // between them.
        if (i % 2 == 0)
            e12.push_back(e24[i]);
        if (i % 4 == 0)
            e6.push_back(e24[i]);
    }
    QCOMPARE(mantissas(ESeries::E12), e12);
    QCOMPARE(mantissas(ESeries::E6), e6);

    // E48 to E192 follow round(10^(i/n) * 100); the one exception is E192's 920.
    int exceptions = 0;
    for (const auto &[series, n] :
         {std::pair{ESeries::E48, 48}, {ESeries::E96, 96}, {ESeries::E192, 192}}) {
        const std::vector<int> values = mantissas(series);
        QCOMPARE(values.size(), std::size_t(n));
        for (int i = 0; i < n; ++i) {
            // The cast to double matters: i / n in integers would be 0 for each i. For E48 and i =
            // 1 the power is 1.0491, which becomes 105.
            const int formula = static_cast<int>(std::lround(std::pow(10.0, i / double(n)) * 100));
            // Met at i = 185, where the power is 9.1948 and the formula gives 919.
            if (series == ESeries::E192 && formula == 919) {
                QCOMPARE(values[i], 920);
                ++exceptions;
            } else {
                QCOMPARE(values[i], formula);
            }
        }
        QCOMPARE(calc::significantDigits(series), 3);
    }
    // Without this count the test would also pass if the exception branch were never entered.
    QCOMPARE(exceptions, 1);
    QCOMPARE(calc::significantDigits(ESeries::E24), 2);
}

// The whole name has to match, though the case of the letter does not matter. "E120" begins with a
// valid name and must still be refused, as must a number without its letter.
void TestESeries::seriesNames()
{
    QCOMPARE(calc::seriesByName("E192"), std::optional(ESeries::E192));
    QCOMPARE(calc::seriesByName("e6"), std::optional(ESeries::E6));
    QCOMPARE(calc::seriesByName("E1"), std::optional(ESeries::E1));
    QCOMPARE(calc::seriesByName("E2"), std::nullopt);
    QCOMPARE(calc::seriesByName("E120"), std::nullopt);
    QCOMPARE(calc::seriesByName("12"), std::nullopt);
    QCOMPARE(calc::seriesByName(""), std::nullopt);
    QCOMPARE(calc::seriesName(ESeries::E48), std::string_view("E48"));
}

// Each row of the one series table: its values per decade, the tolerance it is made in and
// that tolerance's ring, which must be the ring the codes read for it.
void TestESeries::seriesRows_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("values");
    QTest::addColumn<qint64>("tolerance"); // nanos of a percent
    // An int column can hold "no ring" as -1; seriesRows turns it back into an empty optional.
    QTest::addColumn<int>("ring");         // a Band, or -1 for none

    // The three coarsest series share 20 % and have no tolerance ring, so an empty result is the
    // right answer for them and not an error.
    QTest::newRow("E1") << ESeries::E1 << "E1" << 1 << 20 * nano << -1;
    QTest::newRow("E3") << ESeries::E3 << "E3" << 3 << 20 * nano << -1;
    QTest::newRow("E6") << ESeries::E6 << "E6" << 6 << 20 * nano << -1;
    QTest::newRow("E12") << ESeries::E12 << "E12" << 12 << 10 * nano << int(Band::Silver);
    QTest::newRow("E24") << ESeries::E24 << "E24" << 24 << 5 * nano << int(Band::Gold);
    QTest::newRow("E48") << ESeries::E48 << "E48" << 48 << 2 * nano << int(Band::Red);
    QTest::newRow("E96") << ESeries::E96 << "E96" << 96 << 1 * nano << int(Band::Brown);
    // Half a percent is the whole number 500'000'000 in nanos, so tolerances can be compared
    // exactly, without floating point.
    QTest::newRow("E192") << ESeries::E192 << "E192" << 192 << nano / 2 << int(Band::Green);
}

void TestESeries::seriesRows()
{
    QFETCH(ESeries, series);
    QFETCH(QString, name);
    QFETCH(int, values);
    QFETCH(qint64, tolerance);
    QFETCH(int, ring);
    // The length is passed along with the data, because a string view need not end in a zero byte.
    QCOMPARE(QString::fromUtf8(calc::seriesName(series).data(), calc::seriesName(series).size()),
             name);
    // Together with the comparison above this is a round trip: series to name and name back to the
    // same series.
    QCOMPARE(calc::seriesByName(name.toStdString()), std::optional(series));
    QCOMPARE(int(mantissas(series).size()), values);
    QCOMPARE(calc::seriesTolerance(series), tolerance);
    const std::optional<Band> expected =
        ring < 0 ? std::nullopt : std::optional(static_cast<Band>(ring));
    QCOMPARE(calc::toleranceBand(series), expected);
    // The ring rule of the codes gives the same ring for the series' tolerance.
    QCOMPARE(calc::toleranceBand(calc::ExactValue{tolerance, -9}), expected);
    // The numeric value of the enumerator is used as the index into the table. Reordering the
    // enumerators or the table rows alone breaks this link, and this line then fails.
    QCOMPARE(calc::allSeries()[static_cast<std::size_t>(series)].series, series);
}

void TestESeries::readDecimal_data()
{
    using Status = calc::DecimalReading::Status;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Status>("status");
    QTest::addColumn<qint64>("nanos");

    QTest::newRow("comma") << QByteArray("2,1") << Status::Ok << qint64(2'100'000'000);
    QTest::newRow("point") << QByteArray("2.1") << Status::Ok << qint64(2'100'000'000);
    QTest::newRow("whole") << QByteArray("12") << Status::Ok << 12 * nano;
    QTest::newRow("leading separator") << QByteArray(",5") << Status::Ok << nano / 2;
    QTest::newRow("trailing separator") << QByteArray("5.") << Status::Ok << 5 * nano;
    QTest::newRow("signs") << QByteArray("-0,5") << Status::Ok << -nano / 2;
    QTest::newRow("plus") << QByteArray("+3") << Status::Ok << 3 * nano;
    QTest::newRow("nine decimals") << QByteArray("0.000000001") << Status::Ok << qint64(1);
    // Zeros that do not change the value are dropped before the digits are counted: 18 whole
    // digits shrink to 123456789 and 13 decimals to 123.
    QTest::newRow("zeros not counted") << QByteArray("000000000123456789,1230000000000")
                                       << Status::Ok << qint64(123'456'789'123'000'000);
    // A tenth decimal is refused and not rounded away, so a reading that is Ok is exact.
    QTest::newRow("ten decimals") << QByteArray("0,0000000001") << Status::TooManyDigits
                                  << qint64(0);
    QTest::newRow("ten whole digits")
        << QByteArray("1000000000") << Status::TooManyDigits << qint64(0);
    // These fail as text, whatever their digit count: grouping, exponents, hexadecimal, blanks and
    // units are not part of the format. The text doubles as the row name, so a failure shows which
    // input was misread.
    for (const char *text : {"", "-", ",", "1,000.5", "1.2.3", "1e3", "inf", "nan", "zwei", " 2",
                             "2 ", "0x10", "--2", "2,1V"}) {
        QTest::newRow(text) << QByteArray(text) << Status::NotANumber << qint64(0);
    }
}

void TestESeries::readDecimal()
{
    using Status = calc::DecimalReading::Status;
    QFETCH(QByteArray, text);
    QFETCH(Status, status);
    QFETCH(qint64, nanos);

    const calc::DecimalReading reading = calc::readDecimal(text.toStdString());
    QCOMPARE(reading.status, status);
    // The nanos are checked for Ok only; the 0 in the other rows merely fills the column.
    if (status == Status::Ok)
        QCOMPARE(reading.nanos, nanos);
}

// The expected value is (supply - count * forward) / current. With volts and milliamperes both in
// nanos, the quotient needs a factor of 10^12 to come out in nano-ohms: 9.9 V at 20 mA is 9.9 *
// 10^9 * 10^12 / (20 * 10^9) = 495 * 10^9.
void TestESeries::seriesNanoOhms_data()
{
    QTest::addColumn<qint64>("supply");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("forward");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QString>("ohms"); // "none" when refused

    QTest::newRow("12 V, 2,1 V, 20 mA") << 12 * nano << 1 << 2'100'000'000LL << 20 * nano << "495";
    QTest::newRow("three LEDs") << 12 * nano << 3 << 2 * nano << 10 * nano << "600";
    QTest::newRow("exact 200") << 5 * nano << 1 << 2 * nano << 15 * nano << "200";
    QTest::newRow("thirds round down") << 2 * nano << 1 << nano << 3 * nano << "333.333333333";
    QTest::newRow("thirds round up") << 2 * nano << 1 << nano << nano * 3 / 2 << "666.666666667";
    // One nanovolt at 2000 mA is exactly half a nano-ohm and becomes 1.
    QTest::newRow("half rounds away") << nano + 1 << 1 << nano << 2000 * nano << "0.000000001";
    // One nanovolt at 3000 mA is a third of a nano-ohm. It rounds to 0, yet it is still a result
    // and not a refusal.
    QTest::newRow("below half") << nano + 1 << 1 << nano << 3000 * nano << "0";
    // The result has 30 digits when counted in nano-ohms, so neither it nor the product leading to
    // it fits 64 bits.
    QTest::newRow("largest inputs")
        << 999'999'999'999'999'999LL << 1 << 1LL << 1LL << "999999999999999998000";
    // Two LEDs of 2.5 V leave exactly 0 V for the resistor, which is refused just like a negative
    // rest.
    QTest::newRow("LEDs take it all") << 5 * nano << 2 << nano * 5 / 2 << 20 * nano << "none";
    QTest::newRow("LEDs take more") << 5 * nano << 3 << 2 * nano << 20 * nano << "none";
    QTest::newRow("no current") << 5 * nano << 1 << 2 * nano << 0LL << "none";
}

void TestESeries::seriesNanoOhms()
{
    QFETCH(qint64, supply);
    QFETCH(int, count);
    QFETCH(qint64, forward);
    QFETCH(qint64, current);
    QFETCH(QString, ohms);

    const auto result = calc::seriesNanoOhms(supply, count, forward, current);
    QCOMPARE(result ? QString::fromStdString(calc::decimalText(*result, 9)) : QString("none"),
             ohms);
}

// below is the largest standard value not above R, above the smallest one not below it. When R is
// itself a standard value, both name it.
void TestESeries::neighbours_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<QByteArray>("ohms");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    QTest::addColumn<qint64>("divisor"); // R is ohms / divisor

    QTest::newRow("between") << ESeries::E12 << QByteArray("495") << "470"
                             << "560" << qint64(1);
    QTest::newRow("exact") << ESeries::E24 << QByteArray("200") << "200"
                           << "200" << qint64(1);
    QTest::newRow("just above a value") << ESeries::E12 << QByteArray("470.000000001") << "470"
                                        << "560" << qint64(1);
    QTest::newRow("across a decade") << ESeries::E6 << QByteArray("8000") << "6800"
                                     << "10000" << qint64(1);
    QTest::newRow("E96") << ESeries::E96 << QByteArray("600") << "590"
                         << "604" << qint64(1);
    QTest::newRow("E192 exception") << ESeries::E192 << QByteArray("919") << "909"
                                    << "920" << qint64(1);
    // Exponents run from -2 to 9. Two-digit series therefore start at 10 * 10^-2 = 0.1 ohm,
    // three-digit series at 100 * 10^-2 = 1 ohm, and E192 ends at 988 * 10^9.
    QTest::newRow("lowest two-digit") << ESeries::E12 << QByteArray("0.1") << "0.1"
                                      << "0.1" << qint64(1);
    QTest::newRow("under the lowest") << ESeries::E12 << QByteArray("0.099999999") << "none"
                                      << "0.1" << qint64(1);
    QTest::newRow("zero") << ESeries::E24 << QByteArray("0") << "none"
                          << "0.1" << qint64(1);
    QTest::newRow("lowest three-digit") << ESeries::E48 << QByteArray("0.999") << "none"
                                        << "1" << qint64(1);
    QTest::newRow("highest E12") << ESeries::E12 << QByteArray("82000000000") << "82000000000"
                                 << "82000000000" << qint64(1);
    QTest::newRow("over the highest E24")
        << ESeries::E24 << QByteArray("91000000000.000000001") << "91000000000"
        << "none" << qint64(1);
    QTest::newRow("over the highest E192")
        << ESeries::E192 << QByteArray("999999999999999") << "988000000000"
        << "none" << qint64(1);
    // 0,945 V at 2010,6383 mA: 0,46999999... ohms, which nano-ohms round up to 0,47.
    QTest::newRow("just below a value, finer than nano-ohms")
        << ESeries::E12 << QByteArray("945000000000") << "0.39"
        << "0.47" << qint64(2'010'638'300'000);
    // 100 V at 1000,000000001 mA: a hair below 100 ohms.
    QTest::newRow("a hair below 100 ohms") << ESeries::E12 << QByteArray("100000000000000") << "82"
                                           << "100" << qint64(1'000'000'000'001);
    // 940 / 2000 is exactly 0.47, so both sides must meet here, whereas the two rows above differ
    // from a value by less than a nano-ohm and must not.
    QTest::newRow("a quotient that is a value")
        << ESeries::E12 << QByteArray("940000000000") << "0.47"
        << "0.47" << qint64(2'000'000'000'000);
}

void TestESeries::neighbours()
{
    QFETCH(ESeries, series);
    QFETCH(QByteArray, ohms);
    QFETCH(QString, below);
    QFETCH(QString, above);
    QFETCH(qint64, divisor);

    // Through volts at 1000 mA, so that the resistance in ohms is the voltage.
    const QList<QByteArray> parts = ohms.split('.');
    // The sum needs more than 64 bits: the row with 100000000000000 ohms reaches 10^23.
    calc::Nanos nanoOhms = 0;
    for (const char c : parts[0])
        nanoOhms = nanoOhms * 10 + (c - '0');
    QByteArray fraction = parts.size() > 1 ? parts[1] : QByteArray();
    // Padding on the right gives each digit its place: "1" becomes 100000000 and "000000001" stays
    // 1. Rows must not have more than nine decimals, as longer text would not be cut.
    fraction = fraction.leftJustified(9, '0');
    nanoOhms = nanoOhms * nano + fraction.toLongLong();

    const calc::Neighbours found = calc::neighbours(series, nanoOhms, divisor);
    QCOMPARE(describe(found.below), below);
    QCOMPARE(describe(found.above), above);
}

// The expected rating is the smallest one that is at least twice the dissipated power. The
// resistance is mantissa * 10^exponent, so 10 and 1 mean 100 ohms.
void TestESeries::powerRating_data()
{
    QTest::addColumn<qint64>("volts");
    QTest::addColumn<int>("mantissa");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<double>("rating");    // 0 for none
    QTest::addColumn<qint64>("tolerance"); // nanos of a percent

    // 5 V on 100 ohms burns 0,25 W: twice that is exactly 0,5 W.
    QTest::newRow("exactly half a watt") << 5 * nano << 10 << 1 << 0.5 << qint64(0);
    // Twice the power is now a trace above 0.5 W, so the next rating applies.
    QTest::newRow("a nanovolt more") << 5 * nano + 1 << 10 << 1 << 1.0 << qint64(0);
    QTest::newRow("smallest rating") << nano << 10 << 1 << 0.125 << qint64(0);
    // 144 / 100 is 1.44 W, and twice that, 2.88 W, leads to the 3 W rating.
    QTest::newRow("three watts") << 12 * nano << 10 << 1 << 3.0 << qint64(0);
    // 10 V on 20 ohms burns 5 W: twice that is the largest rating.
    QTest::newRow("exactly ten watts") << 10 * nano << 20 << 0 << 10.0 << qint64(0);
    QTest::newRow("beyond ten watts") << 10 * nano + 1 << 20 << 0 << 0.0 << qint64(0);
    // The square of this voltage in nanos is about 10^36, so the calculation must not wrap around
    // and land on a small rating.
    QTest::newRow("huge voltage") << 999'999'999'999'999'999LL << 988 << 9 << 0.0 << qint64(0);
    // At 50 % the lowest resistance is 50 ohms: 5 V burn 0,5 W there, rated exactly 1 W.
    QTest::newRow("tolerance: exactly one watt") << 5 * nano << 10 << 1 << 1.0 << 50 * nano;
    QTest::newRow("tolerance: a nanovolt more") << 5 * nano + 1 << 10 << 1 << 2.0 << 50 * nano;
    // 90 ohms at worst burn 0.278 W; twice that is 0.556 W, so 0.5 W no longer suffices.
    QTest::newRow("10 % of half a watt") << 5 * nano << 10 << 1 << 1.0 << 10 * nano;
}

void TestESeries::powerRating()
{
    QFETCH(qint64, volts);
    QFETCH(int, mantissa);
    QFETCH(int, exponent);
    QFETCH(double, rating);
    QFETCH(qint64, tolerance);

    const auto found = calc::powerRating(volts, {mantissa, exponent}, tolerance);
    // An empty result becomes 0, which no rating can be, to match the rows beyond ten watts.
    QCOMPARE(found.value_or(0.0), rating);
}

// The bands are listed as they are read: two or three digits, the multiplier, then the tolerance
// ring if the series has one.
void TestESeries::bands_data()
{
    QTest::addColumn<ESeries>("series");
    QTest::addColumn<int>("mantissa");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<std::vector<Band>>("bands");

    QTest::newRow("470 E12") << ESeries::E12 << 47 << 1
                             << std::vector{Band::Yellow, Band::Violet, Band::Brown, Band::Silver};
    QTest::newRow("E6 has no tolerance band")
        << ESeries::E6 << 10 << 0 << std::vector{Band::Brown, Band::Black, Band::Black};
    // 91 * 10^-1 is 9.1 ohms. Gold appears twice with different meanings, first as the multiplier
    // 0.1 and then as 5 %.
    QTest::newRow("gold multiplier E24")
        << ESeries::E24 << 91 << -1
        << std::vector{Band::White, Band::Brown, Band::Gold, Band::Gold};
    QTest::newRow("silver multiplier E6")
        << ESeries::E6 << 47 << -2 << std::vector{Band::Yellow, Band::Violet, Band::Silver};
    QTest::newRow("E48 three digits")
        << ESeries::E48 << 100 << -2
        << std::vector{Band::Brown, Band::Black, Band::Black, Band::Silver, Band::Red};
    QTest::newRow("E96") << ESeries::E96 << 604 << 0
                         << std::vector{Band::Blue, Band::Black, Band::Yellow, Band::Black,
                                        Band::Brown};
    QTest::newRow("E192 top") << ESeries::E192 << 988 << 9
                              << std::vector{Band::White, Band::Grey, Band::Grey, Band::White,
                                             Band::Green};
}

void TestESeries::bands()
{
    QFETCH(ESeries, series);
    QFETCH(int, mantissa);
    QFETCH(int, exponent);
    QFETCH(std::vector<Band>, bands);

    QCOMPARE(calc::bandsOf(series, {mantissa, exponent}), bands);
}

void TestESeries::decimalToDouble_data()
{
    QTest::addColumn<qint64>("nanos");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QByteArray>("text"); // the decimal, read by strtod to the nearest double

    QTest::newRow("2,1") << qint64(2'100'000'000) << 9 << QByteArray("2.1");
    QTest::newRow("a nano") << qint64(1) << 9 << QByteArray("1e-9");
    QTest::newRow("negative") << qint64(-1'600'000'000) << 9 << QByteArray("-1.6");
    // 2^53 - 1 still fits a double exactly, as does 10^9, so a single division gives the nearest
    // double.
    QTest::newRow("largest exact whole number")
        << qint64(9'007'199'254'740'991) << 9 << QByteArray("9007199.254740991");
    // 2^53 + 1 has no double of its own. Converting it first and dividing afterwards rounds twice
    // and may miss the nearest value.
    QTest::newRow("beyond 2^53") << qint64(9'007'199'254'740'993) << 9
                                 << QByteArray("9007199.254740993");
    QTest::newRow("largest input")
        << qint64(999'999'999'999'999'999) << 9 << QByteArray("999999999.999999999");
    QTest::newRow("no scale") << qint64(123) << 0 << QByteArray("123");
}

void TestESeries::decimalToDouble()
{
    QFETCH(qint64, nanos);
    QFETCH(int, scale);
    QFETCH(QByteArray, text);

    const double expected = std::strtod(text.constData(), nullptr);
    // QCOMPARE accepts doubles that are merely close. Seventeen significant digits tell any two
    // doubles apart, so comparing the texts demands the very same value.
    QCOMPARE(QByteArray::number(calc::decimalToDouble(nanos, scale), 'g', 17),
             QByteArray::number(expected, 'g', 17));
}

QTEST_APPLESS_MAIN(TestESeries)
#include "tst_eseries.moc"
