// SPDX-License-Identifier: MIT
#include "calc/colourcode.h"

#include <QtTest>

#include <utility>

namespace {

using Bands = std::array<std::optional<calc::Colour>, 3>;
using Palette = std::vector<std::pair<calc::Colour, QString>>;

// Turns numbers into three-band resistor colour codes and compares them with tables of expected
// German colour words, for E12 rounding, for the plain two-digit code and for the search box. Each
// _data method fills a QTest table whose rows the test of the same name fetches by column name.
// The describe helpers turn bands and visibility into short strings first, so a mismatch reads as
// words. The palettes serve both that translation and the colour-name test. Key filtering is
// checked one key at a time and then as whole typing sequences.
const calc::Separators german{U',', U'.'};

// Both palettes use the same German words for their own colour words. Describing a result with the
// other palette would give hex text wherever the two differ, so each test must pass the palette of
// the function it calls.
const Palette calculatorPalette = {
    {calc::bands::black, "schwarz"}, {calc::bands::brown, "braun"}, {calc::bands::red, "rot"},
    {calc::bands::orange, "orange"}, {calc::bands::yellow, "gelb"}, {calc::bands::green, "grün"},
    {calc::bands::blue, "blau"},     {calc::bands::violet, "lila"}, {calc::bands::grey, "grau"},
    {calc::bands::white, "weiß"},    {calc::bands::gold, "gold"},   {calc::bands::silver, "silber"},
};

// Unlike the calculator palette this one has no silver: a search text is a whole number, and the
// smallest positive one, 1, is already 10 x 0.1 with a gold multiplier.
const Palette searchPalette = {
    {calc::searchBands::black, "schwarz"}, {calc::searchBands::brown, "braun"},
    {calc::searchBands::red, "rot"},       {calc::searchBands::orange, "orange"},
    {calc::searchBands::yellow, "gelb"},   {calc::searchBands::green, "grün"},
    {calc::searchBands::blue, "blau"},     {calc::searchBands::violet, "lila"},
    {calc::searchBands::grey, "grau"},     {calc::searchBands::white, "weiß"},
    {calc::searchBands::gold, "gold"},
};

// "braun schwarz -": the three bands by the names of the given palette, "-" for a band
// left as it is; a colour from outside the palette shows as its word.
QString describe(const Bands &bands, const Palette &palette)
{
    QStringList names;
    for (const auto &band : bands) {
        if (!band) {
            names << "-";
            continue;
        }
        // The hex text is the fallback and is replaced when the palette holds the colour. Padding
        // to six digits keeps leading zeros, so 255 would read 0x0000ff.
        QString name = QStringLiteral("0x%1").arg(*band, 6, 16, QLatin1Char('0'));
        for (const auto &[colour, paletteName] : palette) {
            if (colour == *band)
                name = paletteName;
        }
        names << name;
    }
    return names.join(' ');
}

// The words match the visibility column of the tables. A value outside the three enumerators
// leaves the switch and gives "?", which no row expects, so the comparison fails.
QString describe(calc::BandUpdate::Visibility visibility)
{
    switch (visibility) {
    case calc::BandUpdate::Visibility::Keep:
        return "keep";
    case calc::BandUpdate::Visibility::Show:
        return "show";
    case calc::BandUpdate::Visibility::Hide:
        return "hide";
    }
    return "?";
}

// The view borrows the bytes without copying them, so the QByteArray must outlive every use of the
// result. The tests pass a fetched local variable for that reason.
std::string_view view(const QByteArray &utf8)
{
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

} // namespace

// QTest finds the tests through the private slots and runs X_data() before X(), pairing them by
// name alone. Renaming one of a pair without the other leaves the test without its rows, and
// QFETCH then fails.
class TestColourCode : public QObject
{
    Q_OBJECT

private slots:
    void paletteColours_data();
    void paletteColours();
    void e12Code_data();
    void e12Code();
    void e12CodeReadsTheGivenSeparator();
    void theoreticalCode_data();
    void theoreticalCode();
    void theoreticalCodeTwiceIsOnce();
    void searchCode_data();
    void searchCode();
    void searchCodeRefusesNonIntegers_data();
    void searchCodeRefusesNonIntegers();
    void filterSearchKey_data();
    void filterSearchKey();
    void filterSearchKeyNeedsAnInteger();
    void typingIntoTheSearchBox_data();
    void typingIntoTheSearchBox();
    void germanColourName_data();
    void germanColourName();
};

// Expected bands are two digits and a multiplier. The leading digits round to an E12 value: 13
// becomes 15 (braun grün), 40 to 48 become 47, and 49 already becomes 56. From 90 on the value
// rounds up to 100, which moves to the next decade and is written as 10 x 10.
void TestColourCode::e12Code_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<QString>("bands");

    // The caption doubles as the row name, so a failure report shows the input. QString reads the
    // literals as UTF-8, which the umlauts in the colour words need.
    const auto row = [](const QByteArray &caption, const char *visibility, const char *bands) {
        QTest::newRow(caption.constData()) << caption << QString(visibility) << QString(bands);
    };

    // Each step of the rounding table, at its lower and upper end.
    row("10", "show", "braun schwarz schwarz");
    row("11", "show", "braun rot schwarz");
    row("13", "show", "braun grün schwarz");
    row("16", "show", "braun grau schwarz");
    row("19", "show", "rot rot schwarz");
    row("23", "show", "rot lila schwarz");
    row("28", "show", "orange orange schwarz");
    row("34", "show", "orange weiß schwarz");
    row("40", "show", "gelb lila schwarz");
    row("48", "show", "gelb lila schwarz");
    row("49", "show", "grün blau schwarz");
    row("58", "show", "grün blau schwarz");
    row("59", "show", "blau grau schwarz");
    row("69", "show", "blau grau schwarz");
    row("70", "show", "grau rot schwarz");
    row("72", "show", "grau rot schwarz");
    row("89", "show", "grau rot schwarz");
    row("90", "show", "braun schwarz braun");

    // Only the two leading digits and the decade count.
    row("300", "show", "orange orange braun");
    // The fraction and the third digit are ignored: 305,5 leads with 30, which rounds to 33,
    // giving 33 x 10.
    row("305,5", "show", "orange orange braun");
    row("100", "show", "braun schwarz braun");
    row("1000", "show", "braun schwarz rot");
    row("98,5", "show", "braun schwarz braun");
    // 95 rounds up to 100, so 950 becomes 1000, written as 10 x 100 with a red multiplier.
    row("950", "show", "braun schwarz rot");
    row("99999", "show", "braun schwarz gelb");
    row("100000", "show", "braun schwarz gelb");
    row("999999", "show", "braun schwarz grün");
    row("1000000", "show", "braun schwarz grün");
    row("1512000", "show", "braun grün grün");
    row("8200000000", "show", "grau rot grau");
    row("9400000000", "show", "braun schwarz weiß");
    // The largest code that still fits: white is the highest multiplier, 10^9, and 82 the highest
    // digit pair. 95000000000 further down would round to 10^11, which needs 10 x 10^10, and is
    // therefore hidden.
    row("82000000000", "show", "grau rot weiß");

    // Below 10: gold and silver multipliers.
    row("0,1", "show", "braun schwarz silber");
    row("0,5", "show", "grün blau silber");
    // Rounding up can also cross between the small multipliers: 0,95 becomes 1, so 10 x 0,01 turns
    // into 10 x 0,1 and silver into gold. In the same way 9,5 becomes 10 and leaves gold for
    // black.
    row("0,95", "show", "braun schwarz gold");
    row("1,5", "show", "braun grün gold");
    row("5", "show", "grün blau gold");
    row("9,5", "show", "braun schwarz schwarz");

    // No band can show it: hidden, colours kept.
    row("0,09", "hide", "- - -");
    row("0", "hide", "- - -");
    row("-50", "hide", "- - -");
    row("95000000000", "hide", "- - -");
    // Hide rather than keep shows that the exponent form is read as a number and is merely too
    // large.
    row("1E11", "hide", "- - -");

    // Not a number: nothing changes.
    row("", "keep", "- - -");
    row(" ", "keep", "- - -");
    row("abc", "keep", "- - -");
}

void TestColourCode::e12Code()
{
    QFETCH(QByteArray, caption);
    QFETCH(QString, visibility);
    QFETCH(QString, bands);

    const calc::BandUpdate update = calc::e12Code(view(caption), german);
    QCOMPARE(describe(update.visibility), visibility);
    QCOMPARE(describe(update.bands, calculatorPalette), bands);
    // Rounding affects only the bands; the caption keeps what was entered, unlike in
    // theoreticalCode.
    QVERIFY(!update.caption);
}

// The first separator is the decimal one, the second the grouping one. The Arabic separator takes
// more than one byte in UTF-8, so the text has to be decoded before it is compared with a
// char32_t. With the German pair the point is not a decimal separator, so "0.5" is no number and
// nothing changes.
void TestColourCode::e12CodeReadsTheGivenSeparator()
{
    const calc::BandUpdate point = calc::e12Code("0.5", {U'.', U','});
    QCOMPARE(describe(point.bands, calculatorPalette), "grün blau silber");

    const calc::BandUpdate arabic = calc::e12Code("1\u066B5", {U'\u066B', U'.'});
    QCOMPARE(describe(arabic.bands, calculatorPalette), "braun grün gold");

    QCOMPARE(calc::e12Code("0.5", german).visibility, calc::BandUpdate::Visibility::Keep);
}

// Here the digits after the second are cut off instead of rounded, and the caption is rewritten to
// the value the bands show. 355 gives 35 x 10 and the caption 350; 99999 gives 99 x 1000 and
// 99000, where e12Code would go up to 100000.
void TestColourCode::theoreticalCode_data()
{
    QTest::addColumn<QByteArray>("caption");
    QTest::addColumn<QString>("visibility");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QByteArray>("newCaption"); // null: the caption is left alone

    const auto row = [](const QByteArray &caption, const char *visibility, const char *bands,
                        const QByteArray &newCaption) {
        QTest::newRow(caption.constData())
            << caption << QString(visibility) << QString(bands) << newCaption;
    };

    row("10", "show", "braun schwarz schwarz", "10");
    row("47", "show", "gelb lila schwarz", "47");
    row("355", "show", "orange grün braun", "350");
    row("300", "show", "orange schwarz braun", "300");
    row("105", "show", "braun schwarz braun", "100");
    row("1234", "show", "braun rot rot", "1200");
    row("1203", "show", "braun rot rot", "1200");
    row("12345", "show", "braun rot orange", "12000");
    row("12304", "show", "braun rot orange", "12000");
    row("99999", "show", "weiß weiß orange", "99000");
    row("162000", "show", "braun blau gelb", "160000");
    row("162345", "show", "braun blau gelb", "160000");
    row("1500000", "show", "braun grün grün", "1500000");
    row("99999999999", "show", "weiß weiß weiß", "99000000000");
    row("352,5", "show", "orange grün braun", "350");
    row("12,5", "show", "braun rot schwarz", "12");
    // Cut, not rounded: 10,9 stays at 10.
    row("10,9", "show", "braun schwarz schwarz", "10");

    // Below 10 the bands hide and the multiplier is left black.
    row("9,99", "hide", "- - schwarz", QByteArray());
    row("9,5", "hide", "- - schwarz", QByteArray());
    row("0", "hide", "- - schwarz", QByteArray());
    row("-100", "hide", "- - schwarz", QByteArray());

    // Too large also hides, but here the multiplier band is left as it is, whereas the rows below
    // 10 set it to black.
    row("1E11", "hide", "- - -", QByteArray());
    row("", "keep", "- - -", QByteArray());
    row(" ", "keep", "- - -", QByteArray());
}

void TestColourCode::theoreticalCode()
{
    QFETCH(QByteArray, caption);
    QFETCH(QString, visibility);
    QFETCH(QString, bands);
    QFETCH(QByteArray, newCaption);

    const calc::BandUpdate update = calc::theoreticalCode(view(caption), german);
    QCOMPARE(describe(update.visibility), visibility);
    QCOMPARE(describe(update.bands, calculatorPalette), bands);
    // A null QByteArray stands for "no new caption", which differs from an empty one. In the other
    // branch the value_or text makes a missing caption fail as a readable mismatch instead of
    // reading an empty optional.
    if (newCaption.isNull())
        QVERIFY(!update.caption);
    else
        QCOMPARE(QByteArray::fromStdString(update.caption.value_or("(none)")), newCaption);
}

// Feeding the rewritten caption back in must change nothing more: 355 becomes 350, and 350 stays
// 350 with the same bands. For 9,5 no caption is returned, so the input itself is used for the
// second pass.
void TestColourCode::theoreticalCodeTwiceIsOnce()
{
    for (const char *caption : {"355", "12,5", "99999", "1500000", "47", "9,5"}) {
        const calc::BandUpdate once = calc::theoreticalCode(caption, german);
        const std::string shown = once.caption.value_or(caption);
        const calc::BandUpdate twice = calc::theoreticalCode(shown, german);
        QCOMPARE(twice.visibility, once.visibility);
        QCOMPARE(describe(twice.bands, calculatorPalette), describe(once.bands, calculatorPalette));
        QCOMPARE(twice.caption.value_or(shown), shown);
    }
}

// The search takes whole numbers and cuts after two digits without E12 rounding. A single digit is
// written as ten times itself with a gold multiplier, so 5 is 50 x 0.1. The value counts, not the
// characters, so 0047 equals 47. Zero and negative numbers give three white bands.
void TestColourCode::searchCode_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("bands");

    QTest::newRow("start text") << QByteArray("1000") << "braun schwarz rot";
    QTest::newRow("two digits") << QByteArray("47") << "gelb lila schwarz";
    QTest::newRow("four digits") << QByteArray("4700") << "gelb lila rot";
    QTest::newRow("ten") << QByteArray("10") << "braun schwarz schwarz";
    QTest::newRow("ninety-nine") << QByteArray("99") << "weiß weiß schwarz";
    QTest::newRow("one digit") << QByteArray("5") << "grün schwarz gold";
    QTest::newRow("one") << QByteArray("1") << "braun schwarz gold";
    QTest::newRow("leading zero") << QByteArray("05") << "grün schwarz gold";
    QTest::newRow("leading zeros") << QByteArray("0047") << "gelb lila schwarz";
    QTest::newRow("plus sign") << QByteArray("+12") << "braun rot schwarz";
    QTest::newRow("nine digits") << QByteArray("120000000") << "braun rot lila";
    QTest::newRow("nine nines") << QByteArray("999999999") << "weiß weiß lila";
    QTest::newRow("ten digits") << QByteArray("2000000000") << "rot schwarz grau";
    // The largest signed 32-bit number, shown as 21 x 10^8. One more is refused with a
    // ConversionError, as the next table checks.
    QTest::newRow("largest") << QByteArray("2147483647") << "rot braun grau";
    QTest::newRow("zero") << QByteArray("0") << "weiß weiß weiß";
    QTest::newRow("negative") << QByteArray("-5") << "weiß weiß weiß";
    QTest::newRow("empty") << QByteArray("") << "- - -";
}

void TestColourCode::searchCode()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, bands);

    QCOMPARE(describe(calc::searchCode(view(text)), searchPalette), bands);
}

// Text that is not entirely one 32-bit integer throws instead of yielding empty bands. A leading
// blank and a decimal comma count as errors too, although e12Code accepts the comma.
void TestColourCode::searchCodeRefusesNonIntegers_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("letter") << QByteArray("12a");
    QTest::newRow("above 32 bits") << QByteArray("2147483648");
    QTest::newRow("blank") << QByteArray(" 5");
    QTest::newRow("decimal") << QByteArray("1,5");
    QTest::newRow("minus") << QByteArray("-");
}

void TestColourCode::searchCodeRefusesNonIntegers()
{
    QFETCH(QByteArray, text);

    QVERIFY_THROWS_EXCEPTION(calc::ConversionError, calc::searchCode(view(text)));
}

// The filter returns the key to insert, or U'\0' to drop it. While the number is at most 10,
// digits and backspace pass and other keys are dropped. Above 10 every key but backspace becomes
// 0, so the text keeps two significant digits, as the bands can show no more. At nine digits
// nothing passes.
void TestColourCode::filterSearchKey_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("key");
    QTest::addColumn<uint>("expected");

    const auto row = [](const char *name, const QByteArray &text, char32_t key, char32_t expected) {
        QTest::newRow(name) << text << uint(key) << uint(expected);
    };

    row("empty box takes any key", "", U'x', U'x');
    row("empty box takes non-ASCII", "", U'ß', U'ß');
    row("second digit stands", "4", U'7', U'7');
    row("letter dropped", "4", U'a', U'\0');
    row("control character dropped", "4", U'\x01', U'\0');
    row("backspace passes", "4", U'\b', U'\b');
    row("third digit becomes 0", "47", U'5', U'0');
    row("0 stands", "47", U'0', U'0');
    row("dropped letter becomes 0", "47", U'a', U'0');
    row("backspace passes above 10", "47", U'\b', U'\b');
    row("letter into 9 dropped", "9", U'a', U'\0');
    // The limit is the value 10, not the number of digits: 10 still takes a 5 and becomes 105,
    // while 11 only takes zeros.
    row("10 is not above 10", "10", U'5', U'5');
    row("11 is above 10", "11", U'5', U'0');
    row("eight digits", "99999999", U'5', U'0');
    row("backspace at eight digits", "99999999", U'\b', U'\b');
    row("nine digits", "100000000", U'0', U'\0');
    row("backspace at nine digits", "470000000", U'\b', U'\0');
    row("leading zero", "0", U'5', U'5');
    row("negative", "-5", U'5', U'5');
}

void TestColourCode::filterSearchKey()
{
    QFETCH(QByteArray, text);
    QFETCH(uint, key);
    QFETCH(uint, expected);

    // The table carries keys as uint, so the key is cast back for the call and the result cast
    // again to compare equal types.
    QCOMPARE(uint(calc::filterSearchKey(view(text), char32_t(key))), expected);
}

void TestColourCode::filterSearchKeyNeedsAnInteger()
{
    QVERIFY_THROWS_EXCEPTION(calc::ConversionError, calc::filterSearchKey("12a", U'5'));
    QVERIFY_THROWS_EXCEPTION(calc::ConversionError, calc::filterSearchKey("12a", U'\b'));
    QCOMPARE(calc::filterSearchKey("", U'5'), U'5'); // an empty box is not read
}

// Each row replays keys one after another. For 4755 the box goes 4, 47, 470, 4700, since from 47
// on each digit turns into a zero. From 10 the 5 is accepted first, giving 105, and only then does
// the 3 become 0.
void TestColourCode::typingIntoTheSearchBox_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("result");

    QTest::newRow("two digits and zeros")
        << QByteArray("") << QByteArray("4755") << QByteArray("4700");
    QTest::newRow("letter adds a zero") << QByteArray("47") << QByteArray("a") << QByteArray("470");
    QTest::newRow("from ten") << QByteArray("10") << QByteArray("53") << QByteArray("1050");
    QTest::newRow("letter into one digit") << QByteArray("9") << QByteArray("a") << QByteArray("9");
    QTest::newRow("at most nine digits")
        << QByteArray("") << QByteArray("123456789012") << QByteArray("120000000");
    QTest::newRow("full box") << QByteArray("470000000") << QByteArray("5\b")
                              << QByteArray("470000000");
    QTest::newRow("erase and retype") << QByteArray("47") << QByteArray("\b\b5") << QByteArray("5");
}

// The box as the user sees it after each key has gone through the filter.
void TestColourCode::typingIntoTheSearchBox()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, result);

    std::string text = start.toStdString();
    for (const char key : keys) {
        // The filter sees the text as it was before this key, so the box must be updated before
        // the next one. The casts between char and char32_t hold only for ASCII, which all the
        // rows use.
        const char32_t typed = calc::filterSearchKey(text, char32_t(key));
        if (typed == U'\b') {
            // An empty box lets any key through, backspace included, and pop_back on an empty
            // string is undefined.
            if (!text.empty())
                text.pop_back();
        } else if (typed != U'\0') {
            text += char(typed);
        }
    }
    QCOMPARE(QByteArray::fromStdString(text), result);
}

void TestColourCode::germanColourName_data()
{
    QTest::addColumn<uint>("colour");
    QTest::addColumn<QString>("name");

    // A colour word found in both palettes gets one row, under the name from the calculator
    // palette. The row name includes the hex value because the same German word occurs in both
    // palettes and would otherwise not be unique.
    QSet<calc::Colour> seen;
    for (const Palette &palette : {calculatorPalette, searchPalette}) {
        for (const auto &[colour, name] : palette) {
            if (seen.contains(colour))
                continue;
            seen.insert(colour);
            const QString row = QStringLiteral("%1 0x%2").arg(name).arg(colour, 6, 16, QChar('0'));
            QTest::newRow(qPrintable(row)) << uint(colour) << name;
        }
    }
    // A colour outside both palettes must give an empty name. QString treats null and empty as
    // equal in comparisons, so either form passes.
    QTest::newRow("unknown") << 0x123456u << QString();
}

void TestColourCode::germanColourName()
{
    QFETCH(uint, colour);
    QFETCH(QString, name);

    const std::string_view text = calc::germanColourName(colour);
    // A string_view need not end in a null character, so the length is passed along with the data.
    QCOMPARE(QString::fromUtf8(text.data(), qsizetype(text.size())), name);
}

void TestColourCode::paletteColours_data()
{
    // Orange, gold and pink each have three different channel values, so any swap shows up. Brown
    // has equal green and blue and only fixes the place of red.
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // The channels of the colour word must not come out swapped.
    QTest::newRow("orange") << int(calc::Band::Orange) << 255 << 128 << 0;
    QTest::newRow("brown") << int(calc::Band::Brown) << 128 << 64 << 64;
    QTest::newRow("gold") << int(calc::Band::Gold) << 205 << 153 << 52;
    QTest::newRow("pink, the planner's own") << int(calc::Band::Pink) << 255 << 128 << 192;
}

void TestColourCode::paletteColours()
{
    QFETCH(int, band);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const calc::Rgb rgb = calc::rgbOf(calc::paletteColour(static_cast<calc::Band>(band)));
    QCOMPARE(rgb.red, red);
    QCOMPARE(rgb.green, green);
    QCOMPARE(rgb.blue, blue);
}

// The tests need no application object or event loop. The moc file has to be included here because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_APPLESS_MAIN(TestColourCode)
#include "tst_colourcode.moc"
