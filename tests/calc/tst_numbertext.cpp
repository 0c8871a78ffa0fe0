// SPDX-License-Identifier: MIT
#include "calc/numbertext.h"
#include "calc/series.h"
#include "tests/common/texttonumber.h"

#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>

// Checks the conversions between numbers and text, and the resistor texts built on them. Expected
// values come from hand-written rows or, in the two long loops, from whole-number arithmetic, so
// binary rounding cannot leak into them. Numbers pass through as long double, which this
// declaration lets the test tables store. Results are (supply - forward voltage) * 50 ohms and are
// shortened to 10 characters where possible. One slot switches the process locale and restores it
// before the next one runs.
Q_DECLARE_METATYPE(long double)

namespace {

// The decimal separator comes first, the thousands separator second.
const calc::Separators german{U',', U'.'};
const calc::Separators english{U'.', U','};

// Two characters: decimal separator, thousands separator.
calc::Separators separatorsOf(const QString &pair)
{
    // UCS-4 gives one element per character. Indexing the QString would split a separator such as
    // U+10000 into two surrogate halves. The pair must hold at least two characters.
    const QList<uint> ucs4 = pair.toUcs4();
    return {static_cast<char32_t>(ucs4.at(0)), static_cast<char32_t>(ucs4.at(1))};
}

// The view does not own its bytes, so the QByteArray has to outlive it.
std::string_view view(const QByteArray &utf8)
{
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

QByteArray bytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

QByteArray describe(long double value)
{
    char text[64];
    // 21 significant digits are enough to tell any two 80-bit extended values apart, so a failure
    // message shows a difference even in the last bit.
    std::snprintf(text, sizeof text, "%.21Lg", value);
    return text;
}

// Stands in the expected column for an empty result. No number text can look like this, so the two
// cannot be confused.
const QByteArray refused = "(refused)";

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numberText_data();
    void numberText();
    void textToNumber_data();
    void textToNumber();
    void conversionsIgnoreTheProcessLocale();
    void textToInt_data();
    void textToInt();
    void conversionMessage_data();
    void conversionMessage();
    void characterCount_data();
    void characterCount();
    void seriesTexts_data();
    void seriesTexts();
    void seriesTextsWithDecimalPoint();
    void twoDecimalSuppliesGiveExactResults();
    void refitRoundsTheNinePlaceValue();
    void resultText_data();
    void resultText();
    void fitCaption_data();
    void fitCaption();
};

// The rules behind the rows: at most 15 significant digits, trailing zeros dropped, positional
// notation from 0.00001 up to below 10^15, and otherwise scientific notation with a capital E.
void TestNumberText::numberText_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("integer") << 355.0L << QByteArray("355");
    QTest::newRow("negative") << -100.0L << QByteArray("-100");
    QTest::newRow("fraction") << 343.8275L << QByteArray("343,8275");
    QTest::newRow("below one") << 0.5L << QByteArray("0,5");
    QTest::newRow("small positional") << 0.000015L << QByteArray("0,000015");
    QTest::newRow("smallest positional") << 0.00001L << QByteArray("0,00001");
    // Just below the limit the notation changes, although the value differs from the row above by
    // only a hundred-thousandth part.
    QTest::newRow("below 1e-5") << 0.0000099999L << QByteArray("9,9999E-6");
    QTest::newRow("scientific small") << 1.5e-6L << QByteArray("1,5E-6");
    QTest::newRow("largest positional") << 999999999999999.0L << QByteArray("999999999999999");
    QTest::newRow("1e15") << 1e15L << QByteArray("1E15");
    // The notation is chosen after rounding. At 15 digits this value becomes 10^15, so it must not
    // appear as a 16-digit whole number.
    QTest::newRow("rounds up into 1e15") << 999999999999999.6L << QByteArray("1E15");
    QTest::newRow("scientific large") << 123456789012345678.0L << QByteArray("1,23456789012346E17");
    QTest::newRow("15 digits") << 2.0L / 3.0L << QByteArray("0,666666666666667");
    // The double 1.9 lies about 8.9 * 10^-17 below the long double 1.9, and dividing by 0.02 makes
    // that visible. resultText has to hide such residues; numberText has to show them.
    QTest::newRow("extended residue")
        << (1.9 - 1.9L) / 0.02L << QByteArray("-4,43980789632814E-15");
    QTest::newRow("zero") << 0.0L << QByteArray("0");
    // The sign of a negative zero is dropped.
    QTest::newRow("negative zero") << -0.0L << QByteArray("0");
    // Far beyond the largest double, so the value must not pass through one on its way to text.
    QTest::newRow("extended beyond double") << 1e4000L << QByteArray("1E4000");
    QTest::newRow("infinity") << std::numeric_limits<long double>::infinity() << QByteArray("INF");
    QTest::newRow("minus infinity")
        << -std::numeric_limits<long double>::infinity() << QByteArray("-INF");
    QTest::newRow("nan") << std::numeric_limits<long double>::quiet_NaN() << QByteArray("NAN");
}

void TestNumberText::numberText()
{
    QFETCH(long double, value);
    QFETCH(QByteArray, expected);

    QCOMPARE(bytes(calc::numberText(value, german)), expected);
}

// Blanks and control characters around the number are ignored, the decimal separator may stand at
// either end, and thousands separators are refused instead of skipped.
void TestNumberText::textToNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<long double>("expected");
    QTest::addColumn<bool>("accepted");

    const auto ok = [](const char *name, const QByteArray &text, const QString &separators,
                       long double expected) {
        QTest::newRow(name) << text << separators << expected << true;
    };
    // The 0.0L only fills the column; textToNumber returns before it would use the expected value
    // of a refused row.
    const auto no = [](const char *name, const QByteArray &text, const QString &separators) {
        QTest::newRow(name) << text << separators << 0.0L << false;
    };

    ok("comma", "3,0", ",.", 3.0L);
    // The nearest long double is wanted. Reading through a double would give a different value for
    // 1.9.
    ok("extended nearest", "1,9", ",.", 1.9L);
    ok("blanks around", " 3,0 ", ",.", 3.0L);
    ok("control characters around", "\t-1\n", ",.", -1.0L);
    // A separator without digits reads as 0, while a sign without digits is refused further down.
    ok("lone separator", ",", ",.", 0.0L);
    ok("separator last", "5,", ",.", 5.0L);
    ok("separator first", "-,5", ",.", -0.5L);
    ok("plus sign", "+2,5", ",.", 2.5L);
    ok("exponent", "1,5E3", ",.", 1500.0L);
    ok("negative exponent", "1,5e-3", ",.", 1.5e-3L);
    ok("exponent with plus", "2e+2", ",.", 200.0L);
    ok("beyond double range", "1E4000", ",.", 1e4000L);
    // Too small a number becomes 0, but too large a one is refused and does not become infinity.
    ok("underflow reads zero", "1E-5000", ",.", 0.0L);
    ok("point locale", "1.5", ".,", 1.5L);
    ok("narrow no-break thousands", "1,5", ",\u202F", 1.5L);
    ok("non-ASCII decimal", "2\u066B5", "\u066B,", 2.5L);
    // When both separators are the same character, it counts as the decimal separator.
    ok("equal separators", "2,5", ",,", 2.5L);
    // The limit applies to the text before blanks are removed: 254 blanks and a digit pass, and
    // one blank more is refused, though the number itself is just as short.
    ok("255 characters", QByteArray(254, ' ') + "7", ",.", 7.0L);

    no("empty", "", ",.");
    no("blank", " ", ",.");
    no("letters", "abc", ",.");
    no("lone minus", "-", ",.");
    no("lone plus", "+", ",.");
    no("point in comma locale", "3.0", ",.");
    // Dropping the point would read 1000 and taking it as a decimal point would read 1, so the
    // text is refused.
    no("thousands grouping", "1.000", ",.");
    no("thousands separator", "1,000", ".,");
    no("comma in point locale", "1,9", ".,");
    no("narrow no-break grouping", "1\u202F000", ",\u202F");
    no("second separator", "1,5,5", ",.");
    no("second point", "1.5.5", ".,");
    no("blank inside", "1 5", ",.");
    no("two signs", "--1", ",.");
    no("exponent without digits", "1e", ",.");
    no("exponent alone", "e5", ",.");
    no("exponent with two signs", "1e+-3", ",.");
    no("exponent with separator", "1e1,5", ",.");
    // The C library's strtold accepts hexadecimal, "inf" and "nan", so the form has to be checked
    // apart from it.
    no("hexadecimal", "0x10", ",.");
    no("infinity", "inf", ",.");
    no("infinity word", "Infinity", ",.");
    no("nan", "nan", ",.");
    no("overflow", "1E5000", ",.");
    no("256 characters", QByteArray(255, ' ') + "7", ",.");
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow;
    // "\xff1" would be a single escape.
    no("invalid UTF-8",
       "\xff"
       "1",
       ",.");

    // Only well-formed UTF-8 is read; each of these once hid a digit behind a wrong form.
    no("overlong 2-byte digit", "\xC0\xB5", ",.");
    // The payload bits of these two bytes are 0x35, the digit 5, which has to be written as one
    // byte. A decoder that only collects bits would accept it.
    no("overlong 3-byte digit", "\xE0\x80\xB5", ",.");
    // The same digit spread over three bytes.
    no("overlong 3-byte below U+0800", "5\xE0\x9F\xBF", ",.");
    // Decodes to U+07FF, the last character that fits two bytes; E0 A0 80 is the first sequence
    // that needs three.
    no("overlong 4-byte digit", "\xF0\x80\x80\xB5", ",.");
    no("overlong 4-byte below U+10000", "5\xF0\x8F\xBF\xBF", ",.");
    no("surrogate", "5\xED\xA0\x80", ",.");
    // Decodes to U+110000, the first number after the end of Unicode.
    no("beyond U+10FFFF", "5\xF4\x90\x80\x80", ",.");
    no("lead byte above F4", "5\xF5\x80\x80\x80", ",.");
    // The sequence promises a third byte that the view does not have, so decoding must stop at the
    // end of the view.
    no("truncated 3-byte", "5\xE2\x80", ",.");
    no("truncated before a digit",
       "\xE2\x80"
       "5",
       ",.");
    no("stray continuation", "5\x80", ",.");
    // The lead byte wants a continuation, and the 5 is none. It must neither be swallowed nor read
    // as a number of its own.
    no("missing continuation",
       "\xC3"
       "5",
       ",.");
    // The edges of what is allowed stay readable.
    ok("U+0800 as separator",
       "2\xE0\xA0\x80"
       "5",
       "\u0800,", 2.5L);
    // The last character before the surrogates, so the refusal of U+D800 must not reach one too
    // far.
    ok("U+D7FF as separator",
       "2\xED\x9F\xBF"
       "5",
       "\uD7FF,", 2.5L);
    ok("U+10000 as separator",
       "2\xF0\x90\x80\x80"
       "5",
       "\U00010000,", 2.5L);
    ok("U+10FFFF as separator",
       "2\xF4\x8F\xBF\xBF"
       "5",
       "\U0010FFFF,", 2.5L);
}

void TestNumberText::textToNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, separators);
    QFETCH(long double, expected);
    QFETCH(bool, accepted);

    // The optional form and the throwing form are run on the same input and must agree on
    // acceptance, value and sign.
    const auto quiet = calc::tryTextToNumber(view(text), separatorsOf(separators));
    QCOMPARE(quiet.has_value(), accepted);
    if (!accepted) {
        QVERIFY_THROWS_EXCEPTION(calc::ConversionError,
                                 testing::textToNumber(view(text), separatorsOf(separators)));
        return;
    }
    const long double value = testing::textToNumber(view(text), separatorsOf(separators));
    // Compared with == because a difference in the last bit already counts as an error here.
    QVERIFY2(value == expected, describe(value).constData());
    // 0.0 and -0.0 compare equal, so the sign needs its own check. The optional holds a value at
    // this point, since the refused rows have returned.
    QVERIFY(std::signbit(*quiet) == std::signbit(value) && *quiet == value);
}

// The application runs under the user's locale, which may have a decimal comma in
// LC_NUMERIC; neither direction may depend on it.
void TestNumberText::conversionsIgnoreTheProcessLocale()
{
    // Locale names differ between systems, so the first one that is installed is taken.
    const char *locales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8"};
    const char *chosen = nullptr;
    for (const char *locale : locales) {
        // setlocale returns null for an unknown locale and leaves the current one in place, so the
        // loop can simply go on.
        if (std::setlocale(LC_ALL, locale)) {
            chosen = locale;
            break;
        }
    }
    if (!chosen)
        QSKIP("no locale with a decimal comma is installed");
    // QCOMPARE leaves the function when it fails. The guard resets the locale even then, so later
    // slots do not run with a decimal comma.
    const auto restore = qScopeGuard([] { std::setlocale(LC_ALL, "C"); });
    // Confirms that the switch took effect; with a point here the comparisons below would prove
    // nothing.
    QCOMPARE(std::localeconv()->decimal_point, ",");

    QCOMPARE(calc::numberText(0.5L, english), "0.5");
    QCOMPARE(calc::numberText(-4.25e-9L, english), "-4.25E-9");
    QCOMPARE(testing::textToNumber("0.5", english), 0.5L);
    QCOMPARE(testing::textToNumber("1,9", german), 1.9L);
    // Too many digits for the quick reading: the C library reads it, in the C locale.
    QCOMPARE(testing::textToNumber("0.500000000000000000000000001", english), 0.5L);
    QCOMPARE(calc::resultText(calc::seriesResistor(2.3, 2.2L), english), "5");
    // (9 - 2.123456789) * 50 is 343.82716055, which takes six decimals to fit 10 characters.
    const calc::SeriesTexts texts = calc::seriesTexts(9.0, "2.123456789", english);
    QCOMPARE(texts.exact.value_or(""), "343.827161");
}

// Stricter than textToNumber: an optional sign and digits, with no blanks around them.
void TestNumberText::textToInt_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("zero") << QByteArray("0") << 0 << true;
    QTest::newRow("digits") << QByteArray("47") << 47 << true;
    // The length alone is no ground for refusal, since 13 digits can still be a small number.
    QTest::newRow("leading zeros") << QByteArray("0000000000047") << 47 << true;
    QTest::newRow("plus") << QByteArray("+7") << 7 << true;
    QTest::newRow("minus") << QByteArray("-5") << -5 << true;
    QTest::newRow("largest") << QByteArray("2147483647") << 2147483647 << true;
    // Written as long long and then cast, because 2147483648 without its minus does not fit an
    // int.
    QTest::newRow("smallest") << QByteArray("-2147483648") << int(-2147483648LL) << true;

    QTest::newRow("empty") << QByteArray("") << 0 << false;
    QTest::newRow("sign only") << QByteArray("-") << 0 << false;
    QTest::newRow("blank before") << QByteArray(" 1") << 0 << false;
    QTest::newRow("blank after") << QByteArray("1 ") << 0 << false;
    QTest::newRow("letter") << QByteArray("12a") << 0 << false;
    QTest::newRow("decimal") << QByteArray("1,5") << 0 << false;
    QTest::newRow("two signs") << QByteArray("+-1") << 0 << false;
    QTest::newRow("above range") << QByteArray("2147483648") << 0 << false;
    QTest::newRow("below range") << QByteArray("-2147483649") << 0 << false;
    // Too large even for 64 bits, so a sum that wraps around could come back into range unnoticed.
    QTest::newRow("far above range") << QByteArray("99999999999999999999") << 0 << false;
}

void TestNumberText::textToInt()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);
    QFETCH(bool, accepted);

    QCOMPARE(calc::tryTextToInt(view(text)).has_value(), accepted);
    if (accepted) {
        QCOMPARE(calc::textToInt(view(text)), expected);
        QCOMPARE(*calc::tryTextToInt(view(text)), expected);
    } else {
        QVERIFY_THROWS_EXCEPTION(calc::ConversionError, calc::textToInt(view(text)));
    }
}

// The message quotes the text, but at most 60 characters of it, so that a pasted page
// still gives an error box that fits on the screen.
void TestNumberText::conversionMessage_data()
{
    QTest::addColumn<bool>("integer");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("quoted");

    const QByteArray sixty(60, 'x');
    const QByteArray ellipsis = "\u2026";
    QTest::newRow("integer") << true << QByteArray("12a") << QByteArray("12a");
    QTest::newRow("floating point") << false << QByteArray("abc") << QByteArray("abc");
    // At exactly 60 characters nothing is cut and no ellipsis is added; the next row is one longer
    // and gets both.
    QTest::newRow("60 characters whole") << true << sixty << sixty;
    QTest::newRow("61 characters cut") << true << sixty + "y" << sixty + ellipsis;
    QTest::newRow("40000 characters")
        << true << QByteArray(40000, 'a') + " b" << QByteArray(60, 'a') + ellipsis;
    QTest::newRow("40000 characters, floating point")
        << false << QByteArray(20000, '1') + QByteArray(20000, ' ') + "x"
        << QByteArray(60, '1') + ellipsis;
    // A byte-wise cut would split the second byte of the 60th character off.
    QTest::newRow("cut on a character boundary")
        << true << QByteArray(59, 'x') + "\u00FC\u00FC\u00FC"
        << QByteArray(59, 'x') + "\u00FC" + ellipsis;
    // These are continuation bytes without a lead byte. No character starts among them, so nothing
    // but the ellipsis is left to quote.
    QTest::newRow("not UTF-8 at all") << true << QByteArray(1000, '\x80') << ellipsis;
}

void TestNumberText::conversionMessage()
{
    QFETCH(bool, integer);
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, quoted);

    QByteArray message;
    try {
        if (integer)
            calc::textToInt(view(text));
        else
            testing::textToNumber(view(text), german);
        // Reached only if neither call threw; QFAIL then leaves the function before the message is
        // compared.
        QFAIL("no error");
    } catch (const calc::ConversionError &error) {
        // The text of what() belongs to the exception, so it is copied before the handler ends.
        message = error.what();
    }
    QCOMPARE(message,
             "\"" + quoted + "\" is an invalid " + (integer ? "integer" : "floating point value"));
    // The opening quotation mark is character 0, so the last character of the quoted part sits at
    // the index equal to its length: 61 for sixty characters plus the ellipsis.
    if (quoted.endsWith("\u2026")) // the ellipsis is U+2026, not three full stops
        QCOMPARE(QString::fromUtf8(message).toUcs4().at(QString::fromUtf8(quoted).toUcs4().size()),
                 0x2026u);
}

// Characters are counted as code points, neither as bytes nor as UTF-16 units: "grün" has five
// bytes but counts 4, and the four-byte row counts 1.
void TestNumberText::characterCount_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("ASCII") << QByteArray("343,827161") << 10;
    QTest::newRow("umlaut") << QByteArray("grün") << 4;
    QTest::newRow("three-byte") << QByteArray("1\u202F000") << 5;
    QTest::newRow("four-byte") << QByteArray("\U0001F4A1") << 1;
}

void TestNumberText::characterCount()
{
    QFETCH(QByteArray, text);
    QFETCH(int, expected);

    QCOMPARE(calc::characterCount(view(text)), std::size_t(expected));
}

// led19, led22 and led35 depend on the supply alone, using 1.9, 2.2 and 3.5 V; exact uses the
// typed voltage. For 9 V that is 7.1 * 50 = 355, then 340 and 275.
void TestNumberText::seriesTexts_data()
{
    QTest::addColumn<double>("supply");
    QTest::addColumn<QByteArray>("exactText");
    QTest::addColumn<QByteArray>("led19");
    QTest::addColumn<QByteArray>("led22");
    QTest::addColumn<QByteArray>("led35");
    QTest::addColumn<QByteArray>("exact");

    const auto row = [](const char *name, double supply, const QByteArray &exactText,
                        const QByteArray &led19, const QByteArray &led22, const QByteArray &led35,
                        const QByteArray &exact) {
        QTest::newRow(name) << supply << exactText << led19 << led22 << led35 << exact;
    };

    row("start", 9.0, "1,9", "355", "340", "275", "355");
    row("12 V", 12.0, "3,0", "505", "490", "425", "450");
    row("24 V", 24.0, "3,0", "1105", "1090", "1025", "1050");
    row("240 V", 240.0, "3,0", "11905", "11890", "11825", "11850");
    // A supply below the forward voltage gives a negative resistance, which is shown and not
    // refused.
    row("1.5 V", 1.5, "1,9", "-20", "-35", "-100", "-20");
    row("exact zero", 3.5, "3,5", "80", "65", "0", "0");
    // The supply is a double and the forward voltage a long double, so their difference is not
    // quite zero. The text must still be a plain 0 without a minus.
    row("1.9 residue", 1.9, "1,9", "0", "-15", "-80", "0");
    row("2.2 residue", 2.2, "2,2", "15", "0", "-65", "0");
    row("1.88", 1.88, "1,9", "-1", "-16", "-81", "-1");
    row("2.3", 2.3, "1,9", "20", "5", "-60", "20");
    row("3.51", 3.51, "1,9", "80,5", "65,5", "0,5", "80,5");
    row("1.95", 1.95, "1,9", "2,5", "-12,5", "-77,5", "2,5");
    row("2.25", 2.25, "1,9", "17,5", "2,5", "-62,5", "17,5");
    row("3.6", 3.6, "1,9", "85", "70", "5", "85");
    row("2 V", 2.0, "1,9", "5", "-10", "-75", "5");
    row("2.1", 2.1, "1,9", "10", "-5", "-70", "10");
    row("3.4", 3.4, "1,9", "75", "60", "-5", "75");

    row("exact 3,3", 9.0, "3,3", "355", "340", "275", "285");
    row("exact 0,5", 9.0, "0,5", "355", "340", "275", "425");
    row("exact -1", 9.0, "-1", "355", "340", "275", "500");
    row("exact with blanks", 9.0, " 3,0 ", "355", "340", "275", "300");
    // Has exactly 10 characters and is left as it is. The next row has two more and is rounded to
    // six decimals.
    row("exact 10 characters", 9.0, "2,1234567", "355", "340", "275", "343,827165");
    row("exact rounded to fit", 9.0, "2,123456789", "355", "340", "275", "343,827161");
    row("exact large", 9.0, "1000000", "355", "340", "275", "-49999550");
    row("exact lone separator", 9.0, ",", "355", "340", "275", "450");
    row("exact scientific", 9.0, "-1E20", "355", "340", "275", "5E21");
    // A text that cannot be shortened to 10 characters is shown in full.
    row("exact too long to fit", 9.0, "-1,23456789E20", "355", "340", "275", "6,17283945E21");
    // A refused voltage empties the exact result only; the three fixed ones are still expected.
    row("exact empty", 9.0, "", "355", "340", "275", refused);
    row("exact letters", 9.0, "abc", "355", "340", "275", refused);
    row("exact lone minus", 9.0, "-", "355", "340", "275", refused);
    row("exact with point", 9.0, "3.0", "355", "340", "275", refused);
    // On 80-bit extended the typed number still fits, but fifty times as much does not, so the
    // result and not the text is what overflows.
    row("exact overflows", 9.0, "1E4932", "355", "340", "275", refused);

    // Exact results with a 5 in the fifth decimal: rounded at 9 places first, so the refit
    // to 4 places rounds that half away from zero, whatever side the binary quotient lies.
    row("refit 201,04", 201.04, "0,614053", "9957", "9942", "9877", "10021,2974");
    // (224.72 - 3.738305) * 50 is 11049.08475. Four decimals fit, and the final 5 has to go up to
    // 11049,0848.
    row("refit 224,72", 224.72, "3,738305", "11141", "11126", "11061", "11049,0848");
    row("refit 220,60", 220.60, "2,910891", "10935", "10920", "10855", "10884,4555");
    row("refit 227,76", 227.76, "4,324255", "11293", "11278", "11213", "11171,7873");
    row("refit 202,44", 202.44, "1,637003", "10027", "10012", "9947", "10040,1499");
}

void TestNumberText::seriesTexts()
{
    QFETCH(double, supply);
    QFETCH(QByteArray, exactText);
    QFETCH(QByteArray, led19);
    QFETCH(QByteArray, led22);
    QFETCH(QByteArray, led35);
    QFETCH(QByteArray, exact);

    const calc::SeriesTexts texts = calc::seriesTexts(supply, view(exactText), german);
    QCOMPARE(bytes(texts.led19), led19);
    QCOMPARE(bytes(texts.led22), led22);
    QCOMPARE(bytes(texts.led35), led35);
    QCOMPARE(texts.exact ? bytes(*texts.exact) : refused, exact);
}

void TestNumberText::seriesTextsWithDecimalPoint()
{
    // The comma is the thousands separator here, so the typed voltage is refused while the fixed
    // results stay available.
    const calc::SeriesTexts start = calc::seriesTexts(9.0, "1,9", english);
    QCOMPARE(start.led19, "355");
    QVERIFY(!start.exact);

    const calc::SeriesTexts texts = calc::seriesTexts(1.95, "2.5", english);
    QCOMPARE(texts.led19, "2.5");
    QCOMPARE(texts.led22, "-12.5");
    QCOMPARE(texts.exact.value_or(""), "-27.5");
}

// Every supply the spin edit can hold has a result of at most one decimal, (k - c) / 2 for
// k and c in hundredths of a volt; the binary residue must never show through.
void TestNumberText::twoDecimalSuppliesGiveExactResults()
{
    // The same voltage twice: as the value handed to the calculation and as whole hundredths for
    // the expected text.
    struct LedClass
    {
        long double forward;
        int centivolts;
    };
    const LedClass classes[] = {{1.9L, 190}, {2.2L, 220}, {3.5, 350}};
    // Runs from 1.50 V to 240.00 V in hundredths, which makes 23851 supplies for each of the three
    // voltages.
    for (int k = 150; k <= 24000; ++k) {
        const double supply = k / 100.0;
        for (const LedClass &led : classes) {
            const int twice = k - led.centivolts;
            QByteArray expected = QByteArray::number(twice / 2);
            // The sign is written separately because the division drops it: for twice = -1 the
            // whole part is 0, and the text has to be "-0,5".
            if (twice % 2 != 0)
                expected = (twice < 0 ? "-" : "") + QByteArray::number(std::abs(twice) / 2) + ",5";
            const std::string text =
                calc::resultText(calc::seriesResistor(supply, led.forward), german);
            // Compared by hand, so that a failure can name the supply and the voltage; a plain
            // QCOMPARE would show just the two texts.
            if (bytes(text) != expected)
                QFAIL(qPrintable(QStringLiteral("supply %1, forward %2: %3 instead of %4")
                                     .arg(supply)
                                     .arg(led.centivolts)
                                     .arg(QString::fromStdString(text))
                                     .arg(QString::fromLatin1(expected))));
        }
    }
}

namespace {

// The number text of n x 10^-places (n != 0 when called), from whole-number arithmetic.
QByteArray generalTextOf(std::int64_t n, int places)
{
    const bool negative = n < 0;
    // Negating in unsigned arithmetic is also defined for the smallest int64, where -n would
    // overflow.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(n) : n;
    // Drops trailing zeros after the decimal separator only. With places at 0 the loop stops, so
    // 340 keeps its zero.
    while (places > 0 && magnitude % 10 == 0) {
        magnitude /= 10;
        --places;
    }
    const QByteArray digits = QByteArray::number(magnitude);
    // The power of ten of the first digit: for 15 with 6 places it is 2 - 1 - 6 = -5, which still
    // prints as 0,000015.
    const int exponent = static_cast<int>(digits.size()) - 1 - places;
    QByteArray text;
    // The same lower limit as in numberText. Large values need no such branch, because the results
    // tested here stay far below 10^15.
    if (exponent < -5) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += "," + digits.mid(1);
        text += "E" + QByteArray::number(exponent);
    } else if (places == 0) {
        text = digits;
    } else if (digits.size() <= places) {
        // Fills the gap between the separator and the first digit: 5 with 3 places becomes 0,005.
        text = "0," + QByteArray(places - digits.size(), '0') + digits;
    } else {
        text = digits.left(digits.size() - places) + "," + digits.right(places);
    }
    return negative ? "-" + text : text;
}

// The shown text of a result given in units of 10^-8 ohm: the most places (8 down to 0,
// halves away from zero) whose text has at most 10 characters.
QByteArray expectedResultText(std::int64_t hundredMillionths)
{
    // The size of the last kept place in units of 10^-8, so 1 for eight places and 100 for six.
    std::int64_t unit = 1;
    for (int places = 8; places >= 0; --places, unit *= 10) {
        const std::int64_t magnitude = std::abs(hundredMillionths);
        // Each attempt starts from the unrounded value; rounding an already rounded one could move
        // a half the wrong way. For 34382716055 and six places, (34382716055 + 50) / 100 is
        // 343827161, which reads 343,827161.
        const std::int64_t rounded = (magnitude + unit / 2) / unit;
        // Returning here also keeps a minus sign away from a value that rounds to zero.
        if (rounded == 0)
            return "0";
        const QByteArray text = generalTextOf(hundredMillionths < 0 ? -rounded : rounded, places);
        if (text.size() <= 10)
            return text;
    }
    // Results in the run below stay near 5 * 10^7 at most, which fits without decimals, so this
    // text would only show up in a failure.
    return "(none fits)";
}

} // namespace

// Supplies as the spin edit gives them (a double) and typed voltages with up to 9 decimals:
// the result is exactly (supply - voltage) x 50, a multiple of 10^-8, which the window
// must show rounded once, halves away from zero, to the most places that fit.
void TestNumberText::refitRoundsTheNinePlaceValue()
{
    // The seed is fixed, and the raw engine output is reduced by modulo instead of a library
    // distribution, so each run tests the same cases and a failure can be repeated.
    std::mt19937_64 random(20261216);
    const auto below = [&random](std::uint64_t n) {
        return static_cast<std::int64_t>(random() % n);
    };
    constexpr std::int64_t billion = 1'000'000'000;
    for (int run = 0; run < 100'000; ++run) {
        const std::int64_t centivolts = 150 + below(23851);
        int decimals = 9;
        std::int64_t nanovolts = 0; // the typed voltage in units of 10^-9 V
        // About one case in ten lies within 3000 nanovolts of the supply, which gives results of
        // at most 0.00015 ohm.
        if (below(10) == 0) {
            // Close to the supply, where tiny and scientific results come out.
            nanovolts = centivolts * 10'000'000 + below(6001) - 3000;
        } else {
            // Seven in ten voltages stay below 10 V, two in ten below 1000 V and the rest below a
            // million, so both short and long results occur.
            const std::int64_t kind = below(10);
            const std::int64_t integerPart = kind < 7   ? below(10)
                                             : kind < 9 ? below(1000)
                                                        : below(1'000'000);
            decimals = static_cast<int>(below(10));
            // Ends as 10^(9 - decimals). With 3 decimals it is 1'000'000, so the fraction is a
            // multiple of a millivolt and cutting the text to three digits below loses nothing.
            std::int64_t scale = 1;
            for (int k = decimals; k < 9; ++k)
                scale *= 10;
            nanovolts = integerPart * billion + below(billion / scale) * scale;
            if (below(10) == 0)
                nanovolts = -nanovolts;
        }
        const std::int64_t magnitude = std::abs(nanovolts);
        // The sign comes from the whole number, because a voltage such as -0,5 has an integer part
        // of 0 that cannot carry it.
        QByteArray typed = (nanovolts < 0 ? "-" : "") + QByteArray::number(magnitude / billion);
        // The fraction is padded on the left to nine digits before it is cut, so 5 nanovolts read
        // 000000005 and not 5.
        if (decimals > 0)
            typed +=
                "," + QByteArray::number(magnitude % billion).rightJustified(9, '0').left(decimals);

        const double supply = static_cast<double>(centivolts) / 100.0;
        const calc::SeriesTexts texts = calc::seriesTexts(supply, view(typed), german);
        // Nanovolts times 50 are units of 10^-9 ohm, so times 5 they are units of 10^-8. For 9 V
        // and 2.123456789 V this is 5 * 6876543211 = 34382716055.
        const QByteArray expected = expectedResultText(5 * (centivolts * 10'000'000 - nanovolts));
        // The empty case is tested first, so the optional is read only when it holds a text.
        if (!texts.exact || bytes(*texts.exact) != expected)
            QFAIL(qPrintable(QStringLiteral("supply %1, typed %2: %3 instead of %4")
                                 .arg(supply)
                                 .arg(QString::fromLatin1(typed))
                                 .arg(QString::fromStdString(texts.exact.value_or("(refused)")))
                                 .arg(QString::fromLatin1(expected))));
    }
}

void TestNumberText::resultText_data()
{
    QTest::addColumn<long double>("ohms");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("short text unchanged") << 343.8275L << QByteArray("343,8275");
    // The 15-digit text would have 16 characters. Rounding it to fit removes the residue along
    // with the surplus digits.
    QTest::newRow("residue below") << 4.99999999999999L << QByteArray("5");
    QTest::newRow("residue above") << -1.00000000000001L << QByteArray("-1");
    QTest::newRow("tiny residue") << 8.87961579265628e-15L << QByteArray("0");
    // Rounds to zero at nine places, and the minus goes with it.
    QTest::newRow("negative tiny residue reads 0") << -1e-10L << QByteArray("0");
    // One unit in the ninth place survives, as its text has just four characters.
    QTest::newRow("nine places fit") << 1e-9L << QByteArray("1E-9");
    QTest::newRow("third") << 1.0L / 3.0L << QByteArray("0,33333333");
    QTest::newRow("two thirds") << 2.0L / 3.0L << QByteArray("0,66666667");
    // This is 2^-9, exact in binary, so it is a true half at eight places. Rounding halves to even
    // would give 0,00195312.
    QTest::newRow("tie at 8 places away from zero") << 0.001953125L << QByteArray("0,00195313");
    // The minus takes up one of the 10 characters, leaving seven decimals instead of eight.
    QTest::newRow("negative tie away from zero") << -0.00390625L << QByteArray("-0,0039063");
    QTest::newRow("tie at 0 places") << 123456788.5L << QByteArray("123456789");
    QTest::newRow("negative tie at 0 places") << -12345678.5L << QByteArray("-12345679");
    QTest::newRow("10 characters") << 12345678.5L << QByteArray("12345678,5");
    // Even without decimals 11 digits remain, so the unrounded text is returned and not a rounded
    // one that would not fit either.
    QTest::newRow("nothing fits") << 10000000000.5L << QByteArray("10000000000,5");
    QTest::newRow("nothing fits negative") << -1000000000.25L << QByteArray("-1000000000,25");
    QTest::newRow("scientific fits") << 5e21L << QByteArray("5E21");
    // The number is already whole, so dropping decimals cannot shorten it.
    QTest::newRow("scientific too long") << 6.17283945e21L << QByteArray("6,17283945E21");
    QTest::newRow("carry into a new digit") << 99999999.9999999999L << QByteArray("100000000");
}

void TestNumberText::resultText()
{
    QFETCH(long double, ohms);
    QFETCH(QByteArray, expected);

    QCOMPARE(bytes(calc::resultText(ohms, german)), expected);
}

// The input is text that is already formatted. A caption that does not read as a number comes back
// unchanged, even beyond 10 characters.
void TestNumberText::fitCaption_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("10 characters") << QByteArray("1234567890") << QByteArray("1234567890");
    QTest::newRow("short") << QByteArray("355") << QByteArray("355");
    QTest::newRow("blank") << QByteArray(" ") << QByteArray(" ");
    QTest::newRow("rounded to fit") << QByteArray("343,82716055") << QByteArray("343,827161");
    QTest::newRow("residue") << QByteArray("-1,00000000000001") << QByteArray("-1");
    // The caption is read back as a number, exponent included; cutting characters off would leave
    // a wrong value here.
    QTest::newRow("scientific residue") << QByteArray("-4,43980789632814E-15") << QByteArray("0");
    QTest::newRow("15 digits") << QByteArray("0,666666666666667") << QByteArray("0,66666667");
    QTest::newRow("nothing fits") << QByteArray("6,17283945E21") << QByteArray("6,17283945E21");
    QTest::newRow("not a number") << QByteArray("Widerstand zu groß")
                                  << QByteArray("Widerstand zu groß");
    // With the German separators this is not a number, so it is not shortened.
    QTest::newRow("point in comma locale")
        << QByteArray("343.82716055") << QByteArray("343.82716055");
}

void TestNumberText::fitCaption()
{
    QFETCH(QByteArray, caption);
    QFETCH(QByteArray, expected);

    QCOMPARE(bytes(calc::fitCaption(view(caption), german)), expected);
}

// Runs the slots without creating an application object, so nothing but the tests themselves
// touches the process locale.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
