// SPDX-License-Identifier: MIT
#include "calc/resistorcode.h"

#include "calc/decimal.h"
#include "calc/enginelimits.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace calc {

namespace {

// Reads resistor markings and typed values into exact ohms, and writes a value back as the
// markings it can carry. readCode() sends text with a colour word to readBandWords(), which tries
// the rings in both directions through readBands(); other text goes through four readers, whose
// results are range-checked, merged and ordered. Each reading is built by readingOf(), which
// attaches the E-series and the codes from codesOf(). Values stay decimal throughout, and the
// tables are constants, so no state passes between calls.
constexpr int maxDigits = limits::codeDigits;

// Holds 10^0 up to 10^maxDigits, so an index must lie in 0 ... maxDigits; the callers check digit
// counts before they subtract. Being worked out at compile time, a maxDigits too large for 64 bits
// would fail to compile instead of overflowing.
constexpr std::array<std::int64_t, maxDigits + 1> powersOfTen = [] {
    std::array<std::int64_t, maxDigits + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Counts by comparing with rising powers of ten: 470 passes 10 and 100 but not 1000, so it has 3
// digits. Zero counts as one digit. The count stops at maxDigits + 1, which is still enough to
// tell a caller that the value is too long.
int digitCount(std::int64_t digits)
{
    int count = 1;
    while (count <= maxDigits && digits >= powersOfTen[count])
        ++count;
    return count;
}

// The decimal exponent of the leading digit: 2 for 470, -1 for 0,47.
int magnitude(const ExactValue &value)
{
    return digitCount(value.digits) - 1 + value.exponent;
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), isAsciiDigit);
}

// Decimal digits as a value x 10^exponent; nullopt beyond maxDigits significant digits.
std::optional<ExactValue> valueOfDigits(std::string_view digits, int exponent)
{
    // Leading zeros simply go, while a dropped trailing zero raises the exponent: 4700 with
    // exponent 0 becomes 47 x 10^2. Stripping before the length check means that just the
    // significant digits count against maxDigits. A text of zeros ends up empty and gives {0, 0}
    // whatever the exponent.
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    if (digits.empty())
        return ExactValue{};
    if (digits.size() > static_cast<std::size_t>(maxDigits))
        return std::nullopt;
    ExactValue value{0, exponent};
    for (const char c : digits)
        value.digits = value.digits * 10 + (c - '0');
    return value;
}

// ---- Colours -------------------------------------------------------------------------

struct ColourWord
{
    std::string_view word; // lower case
    Band band;
};

// English and German words and the two-letter colour codes (IEC 60757), all lower case.
constexpr std::array<ColourWord, 42> colourWords = {{
    {"black", Band::Black},     {"schwarz", Band::Black},   {"bk", Band::Black},
    {"brown", Band::Brown},     {"braun", Band::Brown},     {"bn", Band::Brown},
    {"red", Band::Red},         {"rot", Band::Red},         {"rd", Band::Red},
    {"orange", Band::Orange},   {"og", Band::Orange},       {"yellow", Band::Yellow},
    {"gelb", Band::Yellow},     {"ye", Band::Yellow},       {"green", Band::Green},
    {"gr\u00fcn", Band::Green}, {"gruen", Band::Green},     {"gn", Band::Green},
    {"blue", Band::Blue},       {"blau", Band::Blue},       {"bu", Band::Blue},
    {"violet", Band::Violet},   {"purple", Band::Violet},   {"violett", Band::Violet},
    {"lila", Band::Violet},     {"vt", Band::Violet},       {"grey", Band::Grey},
    {"gray", Band::Grey},       {"grau", Band::Grey},       {"gy", Band::Grey},
    {"white", Band::White},     {"wei\u00df", Band::White}, {"weiss", Band::White},
    {"wh", Band::White},        {"gold", Band::Gold},       {"gd", Band::Gold},
    {"silver", Band::Silver},   {"silber", Band::Silver},   {"sr", Band::Silver},
    {"pink", Band::Pink},       {"rosa", Band::Pink},       {"pk", Band::Pink},
}};

// Folds capitals by hand, byte by byte, so the result does not depend on the locale, and then
// needs an exact match with a word in colourWords. Other bytes pass through unchanged.
std::optional<Band> bandOfWord(std::string_view word)
{
    std::string lower;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        if (c >= 'A' && c <= 'Z') {
            lower += static_cast<char>(c - 'A' + 'a');
        } else if (c == '\xc3' && i + 1 < word.size() && word[i + 1] == '\x9c') {
            lower += "\u00fc"; // GR\u00dcN
            // The capital letter takes two bytes, so the second is stepped over here in addition
            // to the loop's own increment. Otherwise its byte would be appended alone and the word
            // would match nothing.
            ++i;
        } else {
            lower += c;
        }
    }
    for (const ColourWord &colour : colourWords) {
        if (colour.word == lower)
            return colour.band;
    }
    return std::nullopt;
}

std::optional<int> multiplierExponent(Band band)
{
    switch (band) {
    case Band::Gold:
        return -1;
    case Band::Silver:
        return -2;
    case Band::Pink:
        return -3;
    default:
        // Relies on the enumerators from Black to White having the values 0 to 9, the same numbers
        // readBands() uses as digits. Every band gets an exponent this way, which is why
        // readBands() may dereference the result unchecked.
        return static_cast<int>(band);
    }
}

Band multiplierBand(int exponent)
{
    switch (exponent) {
    case -1:
        return Band::Gold;
    case -2:
        return Band::Silver;
    case -3:
        return Band::Pink;
    default:
        // The inverse of multiplierExponent(). The cast needs an exponent of 0 ... 9 here, so
        // callers must stay within -3 ... 9; bandsFor() checks that before it calls.
        return static_cast<Band>(exponent);
    }
}

// Tolerance rings after IEC 60062:2016: orange 0,05 % and yellow 0,02 % as that edition
// assigns them. Grey is left out: older tables give it 0,05 %, the 2016 edition a different
// value that could not be confirmed, and a wrong tolerance is worse than none.
std::optional<ExactValue> toleranceOf(Band band)
{
    switch (band) {
    case Band::Brown:
        return ExactValue{1, 0};
    case Band::Red:
        return ExactValue{2, 0};
    case Band::Orange:
        // Percentages are decimal pairs as well, so {5, -2} is exactly 0.05 % and toleranceBand()
        // can compare for equality.
        return ExactValue{5, -2};
    case Band::Yellow:
        return ExactValue{2, -2};
    case Band::Green:
        return ExactValue{5, -1};
    case Band::Blue:
        return ExactValue{25, -2};
    case Band::Violet:
        return ExactValue{1, -1};
    case Band::Gold:
        return ExactValue{5, 0};
    case Band::Silver:
        return ExactValue{10, 0};
    default:
        return std::nullopt;
    }
}

// Temperature coefficient rings in ppm/K (IEC 60062:2016).
std::optional<int> tcrOf(Band band)
{
    switch (band) {
    case Band::Black:
        return 250;
    case Band::Brown:
        return 100;
    case Band::Red:
        return 50;
    case Band::Orange:
        return 15;
    case Band::Yellow:
        return 25;
    case Band::Green:
        return 20;
    case Band::Blue:
        return 10;
    case Band::Violet:
        return 5;
    case Band::Grey:
        return 1;
    default:
        return std::nullopt;
    }
}

// Judges one ring by its role alone, without looking at its neighbours. bandChoices() offers
// colours by this test and readBands() refuses them by it, so the two agree on what may stand at a
// position. A count or position without a role fits nothing.
bool fits(Band band, int bandCount, int position)
{
    const auto role = bandRole(bandCount, position);
    if (!role)
        return false;
    switch (*role) {
    case BandRole::Digit:
        // A leading zero would be written with one ring fewer; no part starts with black.
        return band <= Band::White && !(position == 0 && band == Band::Black);
    case BandRole::Multiplier:
        return true;
    case BandRole::Tolerance:
        return toleranceOf(band).has_value();
    case BandRole::TempCoefficient:
        return tcrOf(band).has_value();
    }
    return false;
}

constexpr std::array<Band, 13> allBands = {
    Band::Black,  Band::Brown, Band::Red,   Band::Orange, Band::Yellow, Band::Green, Band::Blue,
    Band::Violet, Band::Grey,  Band::White, Band::Gold,   Band::Silver, Band::Pink,
};

// ---- Readings ------------------------------------------------------------------------

CodeReading readingOf(CodeForm form, ExactValue ohms)
{
    // Normalizes before anything is derived, so the series, the codes and later comparisons all
    // start from one scale. Tolerance, temperature coefficient, rings and the reversed mark are
    // left for the caller to set.
    CodeReading reading;
    reading.form = form;
    reading.ohms = ohms.normalized();
    reading.series = seriesHolding(reading.ohms);
    reading.codes = codesOf(reading.ohms);
    return reading;
}

// Either a reading, a problem, or nothing to say: the text has another form's shape.
using Outcome = std::variant<std::monostate, CodeReading, CodeProblem>;

CodeProblem problem(CodeProblem::Kind kind, std::string_view word = {})
{
    CodeProblem found;
    found.kind = kind;
    found.word = std::string(word);
    return found;
}

// The digits before a decimal marker: no leading zero unless they are a lone 0, so that
// "00R" or "01R0" are not read as codes of a shorter value.
bool plainWholePart(std::string_view digits)
{
    // An empty whole part passes too, for codes that begin with the marker, such as R47.
    return digits.size() <= 1 || digits.front() != '0';
}

// IEC 60062 letter code: digits, R K M G T in place of the decimal point, digits, and an
// optional tolerance letter.
Outcome readLetterCode(std::string_view text)
{
    // The order matters: the index of a marker times three is its power of ten, so R gives 0, K 3,
    // M 6, G 9 and T 12.
    constexpr std::string_view markers = "RKMGT";
    // Lower case reads too ("4k7j"), except "m" as the marker: in a value it means milli.
    const auto upper = [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    };
    // Decides whether the text is an attempt at a letter code at all: ASCII letters and digits, at
    // least one digit, and a marker among them. Text that fails here is left to the other readers
    // without a problem, while text that passes and then breaks a rule is reported.
    const bool letterShaped =
        std::all_of(text.begin(), text.end(),
                    [](char c) {
                        return isAsciiDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                    }) &&
        std::any_of(text.begin(), text.end(), isAsciiDigit) &&
        text.find_first_of("RKMGTrkgt") != std::string_view::npos;
    if (!letterShaped)
        return {};
    std::size_t i = 0;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    const std::string_view whole = text.substr(0, i);
    if (i == text.size())
        return problem(CodeProblem::Kind::LetterCode, text);
    // A lower case m stays as typed and so is not found among the markers. That matters for a text
    // such as 4m7K, which is letter-shaped because of its K but has m in the marker's place.
    const char marker = text[i] == 'm' ? text[i] : upper(text[i]);
    const std::size_t factor = markers.find(marker);
    if (factor == std::string_view::npos)
        return problem(CodeProblem::Kind::LetterCode, text);
    const std::size_t fractionStart = ++i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    const std::string_view fraction = text.substr(fractionStart, i - fractionStart);
    const std::string_view rest = text.substr(i);
    // Needs a digit on at least one side of the marker, no padded whole part, and at most one
    // character left over for the tolerance: 4K7J passes, 4K7JJ does not.
    if ((whole.empty() && fraction.empty()) || !plainWholePart(whole) || rest.size() > 1)
        return problem(CodeProblem::Kind::LetterCode, text);

    std::optional<ExactValue> tolerance;
    if (!rest.empty()) {
        // B 0,1  C 0,25  D 0,5  F 1  G 2  J 5  K 10  M 20 %
        constexpr std::array<std::pair<char, ExactValue>, 8> letters = {{
            {'B', {1, -1}},
            {'C', {25, -2}},
            {'D', {5, -1}},
            {'F', {1, 0}},
            {'G', {2, 0}},
            {'J', {5, 0}},
            {'K', {10, 0}},
            {'M', {20, 0}},
        }};
        const auto found = std::find_if(letters.begin(), letters.end(), [&](const auto &entry) {
            // Here m is folded like any other letter, so 4k7m reads as 4700 ohms with 20 %.
            return entry.first == upper(rest[0]);
        });
        if (found == letters.end())
            return problem(CodeProblem::Kind::ToleranceLetter, rest);
        tolerance = found->second;
    }
    const std::string digits = std::string(whole) + std::string(fraction);
    // For 4K7 the digits are 47, K gives 3 and the one fraction digit takes off 1, so the value is
    // 47 x 10^2 ohms.
    const auto value =
        valueOfDigits(digits, 3 * static_cast<int>(factor) - static_cast<int>(fraction.size()));
    if (!value)
        return problem(CodeProblem::Kind::TooManyDigits, text);
    CodeReading reading = readingOf(CodeForm::Letter, *value);
    reading.tolerancePct = tolerance;
    return reading;
}

// SMD three and four digits: the significant digits and the power of ten ("472", "4701"),
// or digits around an R for the decimal point ("4R7", "R100").
Outcome readSmdCode(std::string_view text)
{
    if (text.size() != 3 && text.size() != 4)
        return {};
    if (allDigits(text)) {
        // A leading zero is refused unless all digits are zero: 000 and 0000 read as zero ohms,
        // while 047 is left to the other readers without a problem.
        if (text.front() == '0' && text.find_first_not_of('0') != std::string_view::npos)
            return {};
        // The last digit is the power of ten: 4701 is 470 x 10^1, kept as 47 x 10^2. The
        // dereference needs maxDigits to cover the three digits that can precede it.
        return readingOf(CodeForm::Smd,
                         *valueOfDigits(text.substr(0, text.size() - 1), text.back() - '0'));
    }
    const std::size_t r = text.find_first_of("Rr");
    const std::string_view whole = text.substr(0, r);
    // Without an R, r + 1 wraps round to 0 and the fraction is the whole text. That is a valid
    // substr() call, and the test for npos below turns the text away.
    const std::string_view fraction = text.substr(r + 1);
    if (r == std::string_view::npos || !allDigits(whole) || !allDigits(fraction) ||
        !plainWholePart(whole))
        return {};
    return readingOf(CodeForm::Smd, *valueOfDigits(std::string(whole) + std::string(fraction),
                                                   -static_cast<int>(fraction.size())));
}

// EIA-96: two digits index the E96 values, a letter gives the multiplier.
Outcome readEia96Code(std::string_view text)
{
    if (text.size() != 3 || !allDigits(text.substr(0, 2)))
        return {};
    struct Letter
    {
        char letter;
        int exponent;
    };
    // The exponent applies to the three-digit E96 value. Y and R, X and S, and B and H are pairs
    // that read alike; codesOf() writes the first of each pair.
    constexpr std::array<Letter, 12> letters = {{
        {'Z', -3},
        {'Y', -2},
        {'R', -2},
        {'X', -1},
        {'S', -1},
        {'A', 0},
        {'B', 1},
        {'H', 1},
        {'C', 2},
        {'D', 3},
        {'E', 4},
        {'F', 5},
    }};
    const char upper = text[2] >= 'a' && text[2] <= 'z' ? static_cast<char>(text[2] - 32) : text[2];
    const auto found = std::find_if(letters.begin(), letters.end(),
                                    [upper](const Letter &entry) { return entry.letter == upper; });
    if (found == letters.end())
        return {};
    const int index = (text[0] - '0') * 10 + (text[1] - '0');
    const auto e96 = seriesMantissas(ESeries::E96);
    // By now two digits and a multiplier letter have been seen, so the text has the shape of this
    // code and a wrong index is worth reporting. 00A and 97A end here, since the index counts from
    // 1 and E96 has 96 values.
    if (index < 1 || index > static_cast<int>(e96.size()))
        return problem(CodeProblem::Kind::Eia96Index, text.substr(0, 2));
    return readingOf(CodeForm::Eia96,
                     ExactValue{e96[static_cast<std::size_t>(index - 1)], found->exponent});
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The ending must be given in lower case, because just the bytes of the text are folded. The bytes
// of an ohm sign lie outside A ... Z and are compared as they are.
bool endsWithNoCase(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), text.end() - ending.size(), [](char a, char b) {
        return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b + 32) : b);
    });
}

std::optional<int> prefixExponent(char c)
{
    switch (c) {
    case 'm':
        return -3;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'G':
        return 9;
    case 'T':
        return 12;
    default:
        return std::nullopt;
    }
}

// A value in ohms: "4700", "0,47", "4.7 k\u2126", "4,7 kOhm", "2M2", "4k7", "1,5 T". Leading zeros
// read as in any number (07K is 7 k\u2126); R is no prefix, so 07R is no value.
Outcome readPlainValue(const std::string_view typed)
{
    std::string_view text = typed;
    for (const std::string_view unit : {"\u03a9", "\u2126", "ohms", "ohm"}) {
        // One unit at most is cut off, along with the blanks before it, so that a prefix becomes
        // the last character: 4.7 kOhm leaves 4.7 k for the test below.
        if (endsWithNoCase(text, unit)) {
            text = trimmed(text.substr(0, text.size() - unit.size()));
            break;
        }
    }
    int exponent = 0;
    std::string_view whole;
    std::string_view fraction;
    // A prefix at the end scales the whole number: 4,7 k has exponent 3 less one fraction digit,
    // so it is 47 x 10^2 ohms.
    if (!text.empty() && prefixExponent(text.back())) {
        // 4,7 k
        exponent = *prefixExponent(text.back());
        text = trimmed(text.substr(0, text.size() - 1));
        const std::size_t separator = text.find_first_of(",.");
        whole = text.substr(0, separator);
        // The guard is needed because npos + 1 wraps to 0, which would take the whole text as the
        // fraction and count its digits twice.
        if (separator != std::string_view::npos)
            fraction = text.substr(separator + 1);
    } else {
        // Whichever comes first, separator or prefix, splits the number. With a comma or a point
        // the exponent stays 0 and the fraction may be empty, so "47." reads as 47.
        const std::size_t separator = text.find_first_of(",.kKmMGT");
        whole = text.substr(0, separator);
        if (separator != std::string_view::npos) {
            fraction = text.substr(separator + 1);
            // 2M2: the prefix stands for the separator; a fraction must follow it.
            if (const auto prefix = prefixExponent(text[separator])) {
                exponent = *prefix;
                if (fraction.empty())
                    return {};
            }
        }
    }
    // A second separator ends up in the fraction and a sign in the whole part, so 4.7.0 and -47
    // both fail here and no negative value gets through.
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction))
        return {};
    const auto value = valueOfDigits(std::string(whole) + std::string(fraction),
                                     exponent - static_cast<int>(fraction.size()));
    // Reports the text as it came in, with the unit that was cut off above.
    if (!value)
        return problem(CodeProblem::Kind::TooManyDigits, typed);
    return readingOf(CodeForm::Plain, *value);
}

bool sameReading(const CodeReading &a, const CodeReading &b)
{
    // The form is not compared, so 4K7 read both as a letter code and as a plain value counts as
    // one reading.
    return a.ohms == b.ohms && a.tolerancePct == b.tolerancePct && a.tcrPpmK == b.tcrPpmK &&
           a.reversed == b.reversed;
}

// Readings of one value are listed once; those in an E-series come first, the rest keep
// their order.
std::vector<CodeReading> ordered(std::vector<CodeReading> readings)
{
    std::vector<CodeReading> kept;
    for (CodeReading &reading : readings) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const CodeReading &other) {
            return sameReading(other, reading);
        });
        if (!seen)
            kept.push_back(std::move(reading));
    }
    // The partition has to be stable, since the order of the readers in readCode() ranks the
    // readings within both groups. Typed 472 reads first as 472 ohms and then as 4700 ohms; 472
    // belongs to no E-series and 4700 does, so 4700 moves ahead.
    std::stable_partition(kept.begin(), kept.end(),
                          [](const CodeReading &reading) { return !reading.series.empty(); });
    return kept;
}

std::vector<std::string_view> bandWords(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t,-", i);
        if (start == std::string_view::npos)
            break;
        // The last word has no separator after it, so npos is cut down to the end of the text. The
        // words are views and need the text to stay alive.
        const std::size_t end = std::min(text.find_first_of(" \t,-", start), text.size());
        words.push_back(text.substr(start, end - start));
        i = end;
    }
    return words;
}

std::variant<std::vector<CodeReading>, CodeProblem>
readBandWords(const std::vector<std::string_view> &words)
{
    std::vector<Band> bands;
    // One unknown word refuses the whole row, since a skipped ring would shift the positions of
    // the rings after it.
    for (const std::string_view word : words) {
        const auto band = bandOfWord(word);
        if (!band)
            return problem(CodeProblem::Kind::UnknownWord, word);
        bands.push_back(*band);
    }
    auto forward = readBands(bands);
    // Words and bands run in parallel, so a position among the bands also indexes the words. The
    // English name set by readBands() is replaced by what was typed, for example red by rot.
    if (auto *problemFound = std::get_if<CodeProblem>(&forward)) {
        // Name the ring as typed.
        if (problemFound->position >= 0)
            problemFound->word =
                std::string(words[static_cast<std::size_t>(problemFound->position)]);
    }
    std::vector<CodeReading> readings;
    if (auto *reading = std::get_if<CodeReading>(&forward))
        readings.push_back(std::move(*reading));
    // Rings may be read from either end, so both directions can give a reading. A row that is its
    // own mirror image is read once, as the second pass would add nothing but the reversed mark.
    std::vector<Band> backwards(bands.rbegin(), bands.rend());
    if (backwards != bands) {
        auto backward = readBands(backwards);
        if (auto *reading = std::get_if<CodeReading>(&backward)) {
            reading->reversed = true;
            readings.push_back(std::move(*reading));
        }
    }
    // With no readings the forward pass must have failed, as a success would have been pushed
    // above, so std::get finds a problem here. The problem of the backward pass is not reported.
    if (readings.empty())
        return std::get<CodeProblem>(forward);
    return ordered(std::move(readings));
}

} // namespace

std::string_view codeFormName(CodeForm form)
{
    switch (form) {
    case CodeForm::Bands:
        return "bands";
    case CodeForm::Letter:
        return "letter";
    case CodeForm::Smd:
        return "smd";
    case CodeForm::Eia96:
        return "eia96";
    case CodeForm::Plain:
        break;
    }
    return "plain";
}

// Roles run from the left: two digit rings in a row of 3 or 4, three in a row of 5 or 6, then the
// multiplier, the tolerance and the temperature coefficient as far as the row goes. The last
// return is reached at position 5 of six rings alone.
std::optional<BandRole> bandRole(int bandCount, int position)
{
    if (bandCount < 3 || bandCount > 6 || position < 0 || position >= bandCount)
        return std::nullopt;
    const int digitRings = bandCount >= 5 ? 3 : 2;
    if (position < digitRings)
        return BandRole::Digit;
    if (position == digitRings)
        return BandRole::Multiplier;
    if (position == digitRings + 1)
        return BandRole::Tolerance;
    return BandRole::TempCoefficient;
}

std::optional<Band> toleranceBand(const ExactValue &percent)
{
    // A colour without a tolerance gives nullopt, which equals no value and is passed over.
    // ExactValue compares whatever the scale, so {50, -1} finds gold just as {5, 0} does.
    for (int b = int(Band::Black); b <= int(Band::Pink); ++b)
        if (toleranceOf(Band(b)) == percent)
            return Band(b);
    return std::nullopt;
}

std::vector<Band> bandChoices(int bandCount, int position)
{
    // Stays empty for a count or position that bandRole() does not know.
    std::vector<Band> choices;
    for (const Band band : allBands) {
        if (fits(band, bandCount, position))
            choices.push_back(band);
    }
    return choices;
}

std::variant<CodeReading, CodeProblem> readBands(const std::vector<Band> &bands)
{
    const int count = static_cast<int>(bands.size());
    if (count < limits::fewestRings || count > limits::mostRings) {
        CodeProblem found = problem(CodeProblem::Kind::BandCount);
        found.count = count;
        return found;
    }
    // All rings are checked before one is used. After this loop the digit rings are known to be 0
    // ... 9 and the tolerance ring to have a value, on which the dereference below relies. The
    // first misplaced ring is the one reported.
    for (int position = 0; position < count; ++position) {
        const Band band = bands[static_cast<std::size_t>(position)];
        if (!fits(band, count, position)) {
            CodeProblem found = problem(CodeProblem::Kind::MisplacedColour, englishBandName(band));
            found.position = position;
            found.count = count;
            return found;
        }
    }
    // The same split as in bandRole(); the two must change together, or rings would be checked for
    // one role and read for another.
    const int digitRings = count >= 5 ? 3 : 2;
    // Starts with the multiplier as the exponent, and the loop then gathers the digits: yellow,
    // violet, red is {47, 2}, and yellow, violet, black, brown is {470, 1}, both 4700 ohms.
    ExactValue value{0, *multiplierExponent(bands[static_cast<std::size_t>(digitRings)])};
    for (int i = 0; i < digitRings; ++i)
        value.digits = value.digits * 10 + static_cast<int>(bands[static_cast<std::size_t>(i)]);
    CodeReading reading = readingOf(CodeForm::Bands, value);
    reading.bands = bands;
    // Three rings carry no tolerance ring: such parts are \u00b120 %.
    reading.tolerancePct = count == 3
                               ? ExactValue{20, 0}
                               : *toleranceOf(bands[static_cast<std::size_t>(digitRings + 1)]);
    if (count == 6)
        reading.tcrPpmK = tcrOf(bands[5]);
    return reading;
}

namespace {

// What any code can stand for: zero, and 0,001 ohm (R001) up to below 1000 T ohm (999T). Zeros
// before or after the digits would carry a value beyond that, even beyond a double.
bool coded(const ExactValue &value)
{
    const ExactValue normal = value.normalized();
    // Zero is let through first because it has no leading digit to judge. For 999T the magnitude
    // is 3 - 1 + 12 = 14, for R001 it is 1 - 1 - 3 = -3.
    return normal.digits == 0 || (magnitude(normal) >= limits::lowestCodeMagnitude &&
                                  magnitude(normal) <= limits::highestCodeMagnitude);
}

} // namespace

std::variant<std::vector<CodeReading>, CodeProblem> readCode(std::string_view text)
{
    // Comes first because the steps below match raw bytes and copy pieces of the text into the
    // problems they return.
    if (!detail::isUtf8(text))
        return problem(CodeProblem::Kind::InvalidUtf8);
    text = trimmed(text);
    if (text.empty())
        return problem(CodeProblem::Kind::Empty);

    // Colour words: as soon as one word names a colour, the text is a row of rings.
    const std::vector<std::string_view> words = bandWords(text);
    // One colour commits the whole text to rings: "red 47" comes back with 47 as an unknown word
    // and does not reach the other readers.
    if (std::any_of(words.begin(), words.end(),
                    [](std::string_view word) { return bandOfWord(word).has_value(); })) {
        return readBandWords(words);
    }

    // The other forms in the order their readings are listed: a letter code before a plain
    // value ("2M2"), a plain value before an SMD code ("4700" is more likely typed as ohms
    // than copied from a part), EIA-96 last ("10R" is 10 ohms before it is 1,24 ohms).
    std::vector<CodeReading> readings;
    // Used just when no reader succeeds; then the earliest problem in reader order is the one
    // returned.
    std::optional<CodeProblem> firstProblem;
    for (const auto reader : {readLetterCode, readPlainValue, readSmdCode, readEia96Code}) {
        Outcome outcome = reader(text);
        // The range is judged for each reader by itself, so one reading out of range does not keep
        // another from being listed. The assignment replaces what the pointer referred to, hence
        // the fresh look at the outcome below.
        if (auto *reading = std::get_if<CodeReading>(&outcome); reading && !coded(reading->ohms))
            outcome = problem(CodeProblem::Kind::OutOfRange, text);
        if (auto *reading = std::get_if<CodeReading>(&outcome))
            readings.push_back(std::move(*reading));
        else if (auto *found = std::get_if<CodeProblem>(&outcome); found && !firstProblem)
            firstProblem = std::move(*found);
    }
    // 10R arrives here with three readings, 10 ohms as a letter code and as an SMD code and 1.24
    // ohms as EIA-96, and leaves with two.
    if (!readings.empty())
        return ordered(std::move(readings));
    if (firstProblem)
        return *firstProblem;
    return problem(CodeProblem::Kind::NotACode, text);
}

std::vector<ESeries> seriesHolding(const ExactValue &ohms)
{
    std::vector<ESeries> found;
    const ExactValue value = ohms.normalized();
    // Zero belongs to no series, and digitCount() expects a value that is not negative.
    if (value.digits <= 0)
        return found;
    const int digits = digitCount(value.digits);
    for (const ESeries series : circuitSeries()) {
        const int places = significantDigits(series);
        // A value with more significant digits than the series carries cannot be a member. The
        // test also keeps the index places - digits below from going negative.
        if (digits > places)
            continue;
        // Scales the digits to the width of the series and ignores the exponent, since the
        // mantissas repeat in every decade: 4700 ohms is {47, 2}, looked up as 47 with two places
        // and as 470 with three.
        const auto mantissa = static_cast<int>(value.digits * powersOfTen[places - digits]);
        const auto mantissas = seriesMantissas(series);
        if (std::find(mantissas.begin(), mantissas.end(), mantissa) != mantissas.end())
            found.push_back(series);
    }
    return found;
}

namespace {

// The value as `places` significant digits and the power of ten they are multiplied by;
// nullopt when it has more significant digits.
std::optional<ExactValue> withDigits(const ExactValue &value, int places)
{
    // Expects a normalized value, as trailing zeros would otherwise count as significant digits.
    const int digits = digitCount(value.digits);
    if (digits > places)
        return std::nullopt;
    // The value stays the same while the scale moves: {47, 2} with three places becomes {470, 1}.
    return ExactValue{value.digits * powersOfTen[places - digits],
                      value.exponent - (places - digits)};
}

std::optional<std::vector<Band>> bandsFor(const ExactValue &value, int places, Band tolerance)
{
    const auto scaled = withDigits(value, places);
    // The exponents -3 ... 9 are those with a multiplier colour, from pink to white.
    if (!scaled || scaled->exponent < -3 || scaled->exponent > 9)
        return std::nullopt;
    // Digits, multiplier and tolerance in one allocation: the circuit asks for every answer.
    std::vector<Band> bands(static_cast<std::size_t>(places) + 2);
    // The remainder by ten yields the last digit first, so the rings are filled from right to
    // left. For 4700 ohms with two places this gives yellow and violet, followed by red for 10^2.
    std::int64_t digits = scaled->digits;
    for (int i = places - 1; i >= 0; --i) {
        bands[static_cast<std::size_t>(i)] = static_cast<Band>(digits % 10);
        digits /= 10;
    }
    bands[static_cast<std::size_t>(places)] = multiplierBand(scaled->exponent);
    bands[static_cast<std::size_t>(places) + 1] = tolerance;
    return bands;
}

// The digits of value / 10^shift with `marker` for the decimal point: 4K7, R47, 47K, and a
// 0 after a lone whole digit (1R0, 1M0) as IEC 60062 writes them.
std::string markedText(const ExactValue &value, int shift, char marker)
{
    // Lowering the exponent divides by 10^shift, and toText() puts the marker where the decimal
    // point would be: 4700 with shift 3 is {47, -1} and reads 4K7. A whole number gets no
    // separator, so 47 has its marker appended next.
    std::string text = ExactValue{value.digits, value.exponent - shift}.toText(marker);
    if (text.find(marker) == std::string::npos)
        text += marker;
    // A leading zero appears just for values below one, where 0R47 is to read R47.
    if (text.starts_with('0'))
        text.erase(0, 1);
    // Two characters ending in the marker mean a single whole digit, so 1R becomes 1R0 while 47K
    // stays as it is.
    if (text.back() == marker && text.size() == 2)
        text += '0';
    return text;
}

// SMD codes: `places` significant digits and a power of ten 0 ... 9 (472), or below
// 10^(places - 1) the digits around an R for the decimal point, `places` digits in all (4R7).
std::optional<std::string> smdFor(const ExactValue &value, int places)
{
    const auto scaled = withDigits(value, places);
    if (!scaled)
        return std::nullopt;
    // Here `places` leaves out the final power-of-ten digit: 4700 ohms with two places is {47, 2}
    // and reads 472. One digit has to hold the exponent, so above 9 there is no code.
    if (scaled->exponent >= 0)
        return scaled->exponent <= 9 ? std::optional(std::to_string(scaled->digits) +
                                                     static_cast<char>('0' + scaled->exponent))
                                     : std::nullopt;
    // Counts the digits on both sides of the R: 4.7 ohms with two places has one whole digit and
    // one fraction digit, 4R7; below one ohm there is no whole digit and 0.47 reads R47.
    const int lead = magnitude(value);
    const int wholeDigits = lead >= 0 ? lead + 1 : 0;
    const int fractionDigits = places - wholeDigits;
    // A value finer than the fraction digits can show has no code: 0.047 ohms fits R047 but not
    // two places. This also keeps the index below from going negative.
    if (value.exponent < -fractionDigits)
        return std::nullopt;
    std::string digits =
        std::to_string(value.digits * powersOfTen[value.exponent + fractionDigits]);
    // Zeros are needed just below 0.1 ohm, as in R047. The digits cannot outnumber `places`, so
    // the subtraction does not wrap.
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
    digits.insert(static_cast<std::size_t>(wholeDigits), 1, 'R');
    return digits;
}

} // namespace

std::optional<std::vector<Band>> bandCodeOf(const ExactValue &ohms, int significantDigits)
{
    const ExactValue value = ohms.normalized();
    if (value.digits <= 0)
        return std::nullopt;
    // The tolerance ring follows from the number of digit rings, not from the value: gold for 5 %
    // with two, brown for 1 % with three.
    return bandsFor(value, significantDigits, significantDigits == 2 ? Band::Gold : Band::Brown);
}

ValueCodes codesOf(const ExactValue &ohms)
{
    ValueCodes codes;
    const ExactValue value = ohms.normalized();
    // A negative value has no marking, so all codes stay unset.
    if (value.digits < 0)
        return codes;
    if (value.digits == 0) {
        // The zero-ohm link, as parts are marked.
        codes.letter = "0R";
        codes.smd3 = "000";
        codes.smd4 = "0000";
        return codes;
    }
    codes.bands4 = bandCodeOf(value, 2);
    codes.bands5 = bandCodeOf(value, 3);

    constexpr std::string_view markers = "RKMGT";
    const int lead = magnitude(value);
    if (lead >= -3 && lead < 15) {
        // Picks a marker for each group of three powers of ten: 470000 ohms has lead 5, factor 1
        // and reads 470K. Below one ohm the division can give -1, which the clamp brings back to
        // R.
        const int factor = std::clamp(lead / 3, 0, 4);
        codes.letter = markedText(value, 3 * factor, markers[static_cast<std::size_t>(factor)]);
    }
    codes.smd3 = smdFor(value, 2);
    codes.smd4 = smdFor(value, 3);

    // EIA-96 needs exactly three digits and an exponent that has a letter, hence the scaling to
    // three places before the lookup in E96.
    if (const auto scaled = withDigits(value, 3);
        scaled && scaled->exponent >= -3 && scaled->exponent <= 5) {
        const auto e96 = seriesMantissas(ESeries::E96);
        const auto found = std::find(e96.begin(), e96.end(), scaled->digits);
        if (found != e96.end()) {
            const auto index = found - e96.begin() + 1;
            // Nine letters for the exponents -3 ... 5, found at exponent + 3. 10200 ohms is 102 x
            // 10^2, the second E96 value with letter index 5, so it reads 02C; the zero is put in
            // because readEia96Code() expects two digits.
            constexpr std::string_view letters = "ZYXABCDEF";
            std::string text = std::to_string(index);
            if (text.size() < 2)
                text.insert(0, 1, '0');
            codes.eia96 = text + letters[static_cast<std::size_t>(scaled->exponent + 3)];
        }
    }
    return codes;
}

} // namespace calc
