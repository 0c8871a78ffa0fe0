// SPDX-License-Identifier: MIT
// The batch reader of ledcalc-cli: its fast path reads every line it takes as CLI11 does, and
// its line cutting gives the same lines however the input arrives.
#include "cli/batch.h"

#include <QtTest>

namespace {

using batch::LineReader;

// What a reading ends in, comparable: the texts in table order, --json, or the fault.
QStringList outcome(const batch::Options &options, const std::optional<batch::LineFault> &fault)
{
    // A fault hides the texts: a reading that failed is compared by its fault alone. The first
    // word keeps the two kinds apart, so a message never equals a field number.
    if (fault) {
        if (const auto *message = std::get_if<std::string>(&*fault))
            return {"fault", QString::fromStdString(*message)};
        return {"problem", QString::number(int(std::get<calc::CircuitProblem>(*fault).field))};
    }
    QStringList texts;
    for (const calc::CircuitFieldInfo &option : calc::circuitFields)
        texts << QString::fromStdString(options.texts.*option.text);
    // Added even when empty, so a list of texts has the same length with and without --json and
    // never matches a two-word fault by chance of position.
    texts << (options.json ? "json" : "");
    return texts;
}

// The reader's question lines for the input cut into pieces of `piece` bytes: "K:text", or
// "K:too long".
QByteArrayList linesOf(const QByteArray &input, qsizetype piece)
{
    QByteArrayList lines;
    LineReader reader;
    // Called right after take() or finish() has returned true, while line() holds that line. The
    // text is copied into the list, so later reading cannot change what was recorded.
    const auto add = [&] {
        const LineReader::Line &line = reader.line();
        lines << QByteArray::number(line.number) + ':' +
                     (line.tooLong ? QByteArray("too long")
                                   : QByteArray(line.text.data(), line.text.size()));
    };
    // The piece must be above zero or the loop would not advance. The last piece may be shorter: 9
    // bytes in pieces of 7 give 7 and 2. Empty input skips the loop and goes straight to finish().
    for (qsizetype at = 0; at < input.size(); at += piece) {
        std::string_view bytes(input.constData() + at, std::min(piece, input.size() - at));
        // The view is passed on and used up by take(), which returns true once per line found. One
        // piece can hold several lines, so it is offered again until no more comes; bytes still
        // left then add an entry that no row expects.
        while (reader.take(bytes))
            add();
        if (!bytes.empty())
            lines << "bytes left untaken";
    }
    if (reader.finish())
        add();
    return lines;
}

} // namespace

// Qt Test runs each slot once per row of the _data slot with the same name before it. A new test
// needs both declared here under private slots, in that pairing.
class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void fastPathAsCli_data();
    void fastPathAsCli();
    void lines_data();
    void lines();
    void shellWords_data();
    void shellWords();
};

void TestBatch::fastPathAsCli_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("fast"); // the fast path takes it

    QTest::newRow("two values") << QByteArray("12 2") << true;
    QTest::newRow("every option, short and long")
        << QByteArray("-n 3 -i 10 -s E96 --led red --forward-min 1,8 --forward-max 2,2 "
                      "--supply-min 11 --supply-max 14,4 --tolerance 1 --max-current 30 12 2")
        << true;
    QTest::newRow("tabs and runs of blanks") << QByteArray("\t12  \t 2\t--json ") << true;
    QTest::newRow("json between values") << QByteArray("12 --json 2") << true;
    QTest::newRow("total with a class") << QByteArray("--total 20 --led white 24") << true;
    QTest::newRow("option after the values") << QByteArray("12 2 --count 4") << true;
    QTest::newRow("only options") << QByteArray("--led blue") << true;
    // Taking a line says nothing about its values: "12V", "2,1.0" and "x" are passed on as they
    // stand, and judging them as numbers is left to a later step.
    QTest::newRow("odd texts stay texts") << QByteArray("12V 2,1.0 -i x") << true;
    QTest::newRow("json twice") << QByteArray("--json 12 --json 2") << true;
    // The lone number is FORWARD by either path.
    QTest::newRow("a class and one number") << QByteArray("--supply-class usb 2") << true;
    // CLI11's own forms, not taken by the fast path.
    QTest::newRow("option given twice") << QByteArray("-n 3 -n 4 12 2") << false;
    // False means only that the fast path declines. Such a line may still be a good question, as
    // "--count=3 12 2" is, and readLine() must then end as CLI11 does.
    QTest::newRow("a third value") << QByteArray("12 2 3") << false;
    QTest::newRow("name=value") << QByteArray("--count=3 12 2") << false;
    QTest::newRow("joined short option") << QByteArray("-n3 12 2") << false;
    QTest::newRow("negative value") << QByteArray("-i -5 12 2") << false;
    QTest::newRow("option without a value") << QByteArray("12 2 -n") << false;
    QTest::newRow("unknown option") << QByteArray("12 2 --bogus") << false;
    QTest::newRow("double dash") << QByteArray("-- 12 2") << false;
    QTest::newRow("help") << QByteArray("12 --help") << false;
    QTest::newRow("version") << QByteArray("--version") << false;
    QTest::newRow("batch") << QByteArray("--batch 12 2") << false;
    QTest::newRow("empty value by =") << QByteArray("--series= 12 2") << false;
    QTest::newRow("a class, = and one number") << QByteArray("--supply-class=usb 2") << false;
    QTest::newRow("quoted value") << QByteArray("-i '20 mA' 12 2") << false;
    QTest::newRow("escaped blank") << QByteArray("-i 20\\ mA 12 2") << false;
    QTest::newRow("prefix of a name") << QByteArray("--cou 3 12 2") << false;
}

void TestBatch::fastPathAsCli()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, fast);

    // The fast path gets its own Options, so what it writes cannot make the CLI11 reading look
    // right, or the other way round.
    batch::Options fastOptions;
    QCOMPARE(batch::readCommonLine(line.toStdString(), fastOptions), fast);
    batch::Options options;
    CLI::App app;
    const auto defined = batch::defineOptions(app, options);
    app.set_version_flag("--version", "ledcalc-cli");
    const auto cliFault = batch::readWithCli(app, options, defined, line.toStdString());
    if (fast)
        QCOMPARE(outcome(fastOptions, std::nullopt), outcome(options, cliFault));
    // Whichever path reads it, the line reads as CLI11 reads it.
    const QStringList cli = outcome(options, cliFault);
    // This reads into the same app and options as the CLI11 reading above. The expected outcome
    // therefore had to be copied out first, and readLine() must leave nothing behind from the
    // earlier parse.
    const auto fault = batch::readLine(app, options, defined, line.toStdString());
    QCOMPARE(outcome(options, fault), cli);
}

void TestBatch::lines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArrayList>("lines");

    const QByteArray longest(batch::maxLineBytes, 'x');
    QTest::newRow("plain lines, the last without a line end")
        << QByteArray("12 2\n5 2") << QByteArrayList{"1:12 2", "2:5 2"};
    QTest::newRow("blank lines and comments count but are skipped")
        << QByteArray("\n  \t\n# 12 abc\n   # note\n12 2\n#\n") << QByteArrayList{"5:12 2"};
    QTest::newRow("leading blanks dropped, inner ones kept")
        << QByteArray(" \t12 \t2 \n") << QByteArrayList{"1:12 \t2 "};
    QTest::newRow("CRLF") << QByteArray("12 2\r\n\r\n  \r\n5 2\r\n")
                          << QByteArrayList{"1:12 2", "4:5 2"};
    QTest::newRow("byte order mark before the first line")
        << QByteArray("\xEF\xBB\xBF"
                      "12 2\n\xEF\xBB\xBF"
                      "5 2\n")
        << QByteArrayList{"1:12 2", "2:\xEF\xBB\xBF"
                                    "5 2"};
    QTest::newRow("byte order mark before a comment")
        << QByteArray("\xEF\xBB\xBF# 12 abc\n5 2") << QByteArrayList{"2:5 2"};
    QTest::newRow("only a byte order mark") << QByteArray("\xEF\xBB\xBF") << QByteArrayList{};
    // Two of the mark's three bytes are not a mark. Cut byte by byte, the reader cannot know this
    // until the third byte, and must then still give back the first two.
    QTest::newRow("the start of a mark is text") << QByteArray("\xEF\xBB"
                                                               "12\n\xEF\n")
                                                 << QByteArrayList{"1:\xEF\xBB"
                                                                   "12",
                                                                   "2:\xEF"};
    // The second line has one byte more before its newline, but that is the carriage return of the
    // line end, which does not count towards the length.
    QTest::newRow("a line of the longest length") << QByteArray(longest + "\n" + longest + "\r\n")
                                                  << QByteArrayList{"1:" + longest, "2:" + longest};
    QTest::newRow("a byte too long, then on with the next line")
        << QByteArray(longest + "y\n12 2\n" + longest + "yy")
        << QByteArrayList{"1:too long", "2:12 2", "3:too long"};
    // The blank is dropped from the text yet counted: one blank and maxLineBytes of text are a
    // byte too many.
    QTest::newRow("leading blanks count")
        << QByteArray(" " + longest + "\n") << QByteArrayList{"1:too long"};
    QTest::newRow("long comments and blank lines are skipped")
        << QByteArray("# " + longest + longest + "\n" + QByteArray(3 * batch::maxLineBytes, ' ') +
                      "\n12 2")
        << QByteArrayList{"3:12 2"};
    QTest::newRow("empty input") << QByteArray() << QByteArrayList{};
}

void TestBatch::lines()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArrayList, lines);

    // However the input is cut: byte by byte, in odd pieces, at once.
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(4096),
                                  std::max(input.size(), qsizetype(1))}) {
        QCOMPARE(linesOf(input, piece), lines);
    }
}

void TestBatch::shellWords_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QStringList>("words"); // {"fault"} where the line is refused

    QTest::newRow("blanks and tabs separate") << QByteArray(" 12\t 2 ") << QStringList{"12", "2"};
    QTest::newRow("double quotes")
        << QByteArray("-i \"20 mA\" 12") << QStringList{"-i", "20 mA", "12"};
    // The line is 'a\" b' and the word a\" b: inside single quotes neither the backslash nor the
    // double quote has a meaning.
    QTest::newRow("single quotes keep backslashes")
        << QByteArray("'a\\\" b'") << QStringList{"a\\\" b"};
    QTest::newRow("double quotes keep other backslashes")
        << QByteArray("\"a\\b \\\" \\\\ \\$\"") << QStringList{"a\\b \" \\ $"};
    QTest::newRow("backslash outside quotes")
        << QByteArray("20\\ mA \\'x") << QStringList{"20 mA", "'x"};
    QTest::newRow("quotes join a word") << QByteArray("a'b c'\"d\"e") << QStringList{"ab cde"};
    QTest::newRow("empty quotes are a word") << QByteArray("'' \"\"") << QStringList{"", ""};
    QTest::newRow("nothing expanded")
        << QByteArray("$HOME * ~ #x") << QStringList{"$HOME", "*", "~", "#x"};
    QTest::newRow("unclosed single quote") << QByteArray("12 '2") << QStringList{"fault"};
    // The last quote is escaped, so it belongs to the word and the opening quote is never closed.
    QTest::newRow("unclosed double quote") << QByteArray("12 \"2\\\"") << QStringList{"fault"};
    QTest::newRow("backslash at the end") << QByteArray("12 2\\") << QStringList{"fault"};
}

void TestBatch::shellWords()
{
    QFETCH(QByteArray, line);
    QFETCH(QStringList, words);

    const auto split = batch::splitWords(line.toStdString());
    QStringList got;
    if (std::holds_alternative<std::string>(split))
        got << "fault";
    // The pointer from get_if serves only as a test: std::get would throw on a refused line. The
    // conditional gives a vector of its own, which the loop keeps alive while it runs.
    for (const std::string &word : std::get_if<std::vector<std::string>>(&split)
                                       ? std::get<std::vector<std::string>>(split)
                                       : std::vector<std::string>{})
        got << QString::fromStdString(word);
    QCOMPARE(got, words);
}

// The guiless main makes a QCoreApplication, so the test needs no display. The .moc include below
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
