// SPDX-License-Identifier: MIT
// The circuit drawing offscreen, read back as what it paints: every text with its size and
// place, every resistor box. A paint engine that records instead of drawing.
#include "calc/circuit.h"
#include "planner/circuitview.h"
#include "tests/common/solved.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEngine>
#include <QtTest>

#include <cmath>

using planner::CircuitView;
using planner::StringGroup;

namespace {

// One text as the recorder sees it. When several runs are joined, rect is their union, height that
// of the smallest run, and clipped is true if one of them was clipped.
struct Drawn
{
    QString text;
    QRectF rect;  // in the widget's pixels
    qreal height; // the font's line height in the widget's pixels
    bool clipped; // drawn with clipping on: Qt cuts text that does not fit its rectangle
};

class Recorder : public QPaintEngine
{
public:
    // With all features claimed, QPainter hands over untransformed coordinates and reports the
    // transform through updateState, so each draw call that is kept has to be mapped by
    // m_transform here.
    Recorder() : QPaintEngine(AllFeatures) {}

    QList<Drawn> texts;
    QList<QRectF> boxes; // the resistors: the drawing's only rectangles

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Only the parts flagged dirty are news; the rest holds from earlier calls, which is why
    // transform and clipping live in members.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyClipEnabled)
            m_clipped = state.isClipEnabled();
        // Setting a region or path turns clipping on, setting one with Qt::NoClip turns it off.
        // When DirtyClipEnabled comes in the same call, this later test decides.
        if (state.state() & (DirtyClipRegion | DirtyClipPath))
            m_clipped = state.clipOperation() != Qt::NoClip;
    }
    // Mapped at once, since the transform may have changed by the time the test reads the boxes.
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            boxes << m_transform.mapRect(rects[i]);
    }
    void drawRects(const QRect *rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            boxes << m_transform.mapRect(QRectF(rects[i]));
    }
    // Qt passes the left end of the baseline, so the top of the text is the ascent above p. The
    // metrics are those of the recording device, not of the screen.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QFontMetricsF fm(item.font(), paintDevice());
        const QRectF rect(p.x(), p.y() - fm.ascent(), item.width(), fm.ascent() + fm.descent());
        // The length factor of an even scaling: twice as wide and twice as high has determinant 4,
        // its root is 2. The absolute value keeps a mirrored transform from giving a negative
        // root.
        const qreal scale = std::sqrt(std::abs(m_transform.determinant()));
        const Drawn drawn{item.text(), m_transform.mapRect(rect), fm.height() * scale, m_clipped};
        // A line comes in runs of one font each ("1,2 k" and "\u2126"): one text again.
        if (!texts.isEmpty() && qAbs(texts.last().rect.right() - drawn.rect.left()) < 0.5 &&
            qAbs(texts.last().rect.top() - drawn.rect.top()) < 0.5) {
            // Only the last text is looked at, so the runs of a line must arrive one after the
            // other from left to right.
            texts.last().text += drawn.text;
            texts.last().rect |= drawn.rect;
            // The smallest run counts, so a larger neighbour cannot hide one that falls below the
            // font size the test demands.
            texts.last().height = std::min(texts.last().height, drawn.height);
            texts.last().clipped = texts.last().clipped || drawn.clipped;
        } else {
            texts << drawn;
        }
    }
    // Everything from here to drawImage is swallowed: the test judges texts and boxes alone. A
    // resistor drawn as a path or polygon would go unseen and leave boxes empty.
    void drawPath(const QPainterPath &) override {}
    void drawLines(const QLineF *, int) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawEllipse(const QRectF &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &,
                   Qt::ImageConversionFlags) override
    {
    }

private:
    QTransform m_transform;
    bool m_clipped = false;
};

class Device : public QPaintDevice
{
public:
    explicit Device(QSize size) : m_size(size) {}
    // Qt asks a const device for a writable engine, hence the mutable m_recorder.
    QPaintEngine *paintEngine() const override { return &m_recorder; }
    Recorder &recorder() { return m_recorder; }

protected:
    // Describes a screen of 96 dpi without scaling. The millimetres follow from 25.4 mm to the
    // inch: 390 px give 390 * 254 / 960 = 103 mm. Logical and physical dpi must agree with that,
    // as the size in pixels of a font set in points depends on them.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt reads this metric as the ratio times a fixed factor, so the bare factor means a
            // ratio of 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable Recorder m_recorder;
};

const QString ohm = QStringLiteral("\u2126");

// Each group is the LEDs of one string, the number of such strings, and the resistor's text. A
// name not listed, "long" among them, gets the last return.
QList<StringGroup> groupsFor(const QString &name)
{
    if (name == "1")
        return {{3, 1, "270 " + ohm}};
    if (name == "3")
        return {{4, 2, "560 " + ohm}, {3, 1, "1,2 k" + ohm}};
    if (name == "12")
        return {{3, 8, "470 " + ohm}, {2, 4, "680 " + ohm}};
    // An empty text is a group for which no resistor value was found; drawing() expects "kein
    // Normwert" beside its boxes.
    if (name == "12 without a value")
        return {{3, 8, QString()}, {2, 4, QString()}};
    if (name == "100")
        return {{4, 100, "560 " + ohm}};
    return {{100, 7, "8,2 k" + ohm}}; // long strings
}

// Strings over all groups, not LEDs: "12" is 8 + 4.
int total(const QList<StringGroup> &groups)
{
    int strings = 0;
    for (const StringGroup &g : groups)
        strings += g.count;
    return strings;
}

} // namespace

class TestCircuitView : public QObject
{
    Q_OBJECT
private slots:
    void drawing_data();
    void drawing();
    void takesTheRoom();
    void description_data();
    void description();
};

void TestCircuitView::drawing_data()
{
    QTest::addColumn<QString>("circuit");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixelSize"); // of the widget's font; 0: the application's
    QTest::addColumn<bool>("all");      // every string drawn one by one

    const QList<QSize> sizes = {{390, 300}, {800, 600}, {1600, 500}};
    // Each circuit gets three sizes in two fonts and one row at the smallest size, seven rows in
    // all.
    for (const char *circuit : {"1", "3", "12", "12 without a value", "100", "long"}) {
        for (const QSize &size : sizes)
            for (int pixelSize : {0, 20}) {
                const QByteArray name = QStringLiteral("%1 at %2x%3%4")
                                            .arg(circuit)
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(pixelSize ? ", 20 px" : "")
                                            .toUtf8();
                QTest::newRow(name.constData()) << circuit << size << pixelSize << false;
            }
        // As small as the widget asks to be.
        QTest::addRow("%s at its smallest", qPrintable(circuit))
            << circuit << QSize() << 0 << false;
    }
    // Where there is room, every string is drawn, not summed up.
    QTest::newRow("3 with room") << "3" << QSize(390, 300) << 0 << true;
    // The wide window has to hold all 8 + 4 strings, so the drawing may not fall back to the
    // ellipsis here.
    QTest::newRow("12 with room") << "12" << QSize(1600, 500) << 0 << true;
    QTest::newRow("7 long ones with room") << "long" << QSize(1600, 500) << 0 << true;
}

// Text never smaller than the widget's font, inside the widget and clear of other text; each
// drawn resistor with its value beside it; strings left out behind "\u2026" and their number.
void TestCircuitView::drawing()
{
    QFETCH(QString, circuit);
    QFETCH(QSize, size);
    QFETCH(int, pixelSize);
    QFETCH(bool, all);

    CircuitView view;
    if (pixelSize) {
        QFont font = view.font();
        font.setPixelSize(pixelSize);
        view.setFont(font);
    }
    const QList<StringGroup> groups = groupsFor(circuit);
    view.setCircuit(QStringLiteral("24 V"), groups);
    // A layout gives the widget at least what it asks for.
    size = size.expandedTo(view.minimumSizeHint());
    // The row "at its smallest" brings QSize(), which is -1 by -1, so expandedTo leaves just the
    // size hint. The hint is asked for after font and circuit are set, as both bear on the room
    // the texts need.
    view.resize(size);
    Device device(size);
    // Empty render flags leave out the window background, which could otherwise arrive as a filled
    // rectangle and count as a resistor box.
    view.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    const Recorder &r = device.recorder();

    // Measured on the same device as the recorded texts, so both heights rest on the same dpi.
    const qreal smallest = QFontMetricsF(view.font(), &device).height();
    // Half a pixel of leeway on each side for rounded positions.
    const QRectF inside = QRectF(QPointF(), size).adjusted(-0.5, -0.5, 0.5, 0.5);
    // Without this a drawing that paints no text would pass the loop below unchecked.
    QVERIFY(!r.texts.isEmpty());
    for (qsizetype i = 0; i < r.texts.size(); ++i) {
        const Drawn &t = r.texts[i];
        QVERIFY2(t.height >= smallest - 0.01,
                 qPrintable(QStringLiteral("\"%1\" is %2 px high, the font %3 px")
                                .arg(t.text)
                                .arg(t.height)
                                .arg(smallest)));
        QVERIFY2(inside.contains(t.rect) && !t.clipped, qPrintable(t.text));
        // Comparing with the earlier texts only visits each pair once.
        for (qsizetype j = 0; j < i; ++j) {
            const QRectF both = t.rect.intersected(r.texts[j].rect);
            // Texts may touch: less than one square pixel in common is no overlap. Rectangles that
            // are apart intersect in an empty one, area 0.
            QVERIFY2(both.width() * both.height() < 1,
                     qPrintable(QStringLiteral("\"%1\" on \"%2\"").arg(t.text, r.texts[j].text)));
        }
    }

    // Each drawn box has its value beside it on the right.
    QSet<QString> values;
    // A set, because groups may share a text: both groups of "12 without a value" give the one
    // entry "kein Normwert".
    for (const StringGroup &g : groups)
        values << (g.resistor.isEmpty() ? QStringLiteral("kein Normwert") : g.resistor);
    QSet<QString> shown;
    for (const QRectF &box : r.boxes) {
        QStringList beside;
        // Beside means that the text starts at the box's right edge or less than one line height
        // after it, with its middle between the box's top and bottom.
        for (const Drawn &t : r.texts)
            if (t.rect.left() >= box.right() && t.rect.left() - box.right() < smallest &&
                box.top() <= t.rect.center().y() && t.rect.center().y() <= box.bottom())
                beside << t.text;
        QCOMPARE(beside.size(), 1);
        QVERIFY2(values.contains(beside.front()), qPrintable(beside.front()));
        shown << beside.front();
    }
    const int boxes = int(r.boxes.size());
    // At least one string is drawn however small the widget is, and the view's own limit holds
    // however large it is.
    QVERIFY(boxes >= 1 && boxes <= CircuitView::drawnStrings);
    if (all)
        QCOMPARE(boxes, total(groups));
    // With two lengths and room for two strings, each is drawn with its value.
    if (boxes >= 2)
        QCOMPARE(shown.size(), values.size());

    const auto drew = [&](const QString &text) {
        return std::any_of(r.texts.begin(), r.texts.end(),
                           [&](const Drawn &t) { return t.text == text; });
    };
    // The ellipsis and the number go together: both appear when strings are left out, neither when
    // all are drawn. The number is the total, so "100" says "100 Stränge" whatever the count of
    // boxes.
    const bool more = boxes < total(groups);
    QCOMPARE(drew(QStringLiteral("\u2026")), more);
    QCOMPARE(drew(QStringLiteral("%1 Str\u00E4nge").arg(total(groups))), more);
    // Long strings show how many LEDs they hold.
    if (groups.front().leds > CircuitView::drawnLeds)
        QVERIFY(drew(QStringLiteral("%1 LEDs").arg(groups.front().leds)));
}

// In a layout beside a panel that would grow as well, the drawing takes the room.
void TestCircuitView::takesTheRoom()
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *panel = new QLabel(QStringLiteral("Eingaben"));
    panel->setMinimumSize(300, 200);
    auto *view = new CircuitView;
    view->setCircuit(QStringLiteral("24 V"), groupsFor("3"));
    layout->addWidget(panel);
    // Adding the view to the layout makes the window its parent, which deletes it at the end of
    // the test.
    layout->addWidget(view);
    window.resize(1400, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Of 1400 px the panel needs at least 300; another 100 are allowed for margins, spacing and
    // what the label takes beyond its minimum. More than 1000 must go to the drawing.
    QVERIFY2(view->width() > 1400 - 300 - 100, qPrintable(QString::number(view->width())));
    QVERIFY2(view->height() > 900 - 100, qPrintable(QString::number(view->height())));
    // A narrow column still leaves the text below its height.
    QVERIFY(view->hasHeightForWidth());
    QVERIFY(view->heightForWidth(200) > view->heightForWidth(1000));
}

void TestCircuitView::description_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    // 20 LEDs in strings of 4 make 5 strings, the plural form; the next row has single strings and
    // so the singular.
    QTest::newRow("strings of one length")
        << "supply=24 led=white total=20"
        << "Netzteil mit 24 V an zwei Schienen, dazwischen 5 Str\u00E4nge mit je 4 LEDs, jeder "
           "mit einem Widerstand von 560 \u2126.";
    QTest::newRow("two lengths")
        << "supply=12 led=red total=7"
        << "Netzteil mit 12 V an zwei Schienen, dazwischen 1 Strang mit 4 LEDs und einem "
           "Widerstand von 220 \u2126; 1 Strang mit 3 LEDs und einem Widerstand von 330 \u2126.";
    // The one group has a single string and the other two, so the sentence about the missing value
    // is tested in both numbers: 4 + 2 * 3 = 10 LEDs.
    QTest::newRow("no value fits")
        << "supply=12 supplyMin=11 supplyMax=14 led=red total=10 max=22"
        << "Netzteil mit 12 V an zwei Schienen, dazwischen 1 Strang mit 4 LEDs, f\u00FCr seinen "
           "Widerstand passt kein Normwert; 2 Str\u00E4nge mit je 3 LEDs, f\u00FCr ihre "
           "Widerst\u00E4nde passt kein Normwert.";
}

// What a screen reader hears: the supply, the strings and the resistor of each, in sentences.
void TestCircuitView::description()
{
    QFETCH(QString, options);
    QFETCH(QString, expected);

    calc::CircuitTexts texts;
    // Options are parted by blanks, so a value cannot contain one. Fields not named keep what
    // CircuitTexts starts with.
    for (const QString &option : options.split(' ')) {
        const QString value = option.section('=', 1);
        const QString key = option.section('=', 0, 0);
        // Whatever key is not listed lands in maxCurrent, which is how "max" gets there; a
        // mistyped key would do the same without a word.
        std::string &field = key == "supply"      ? texts.supply
                             : key == "supplyMin" ? texts.supplyMin
                             : key == "supplyMax" ? texts.supplyMax
                             : key == "led"       ? texts.ledClass
                             : key == "total"     ? texts.total
                                                  : texts.maxCurrent;
        field = value.toStdString();
    }
    CircuitView view;
    // Unlike drawing(), which hands over ready groups, this goes through setAnswer with a solved
    // circuit, so the grouping of the strings is tested along with the wording.
    view.setAnswer(solved(texts));
    QCOMPARE(view.accessibleName(), QStringLiteral("Schaltbild"));
    QCOMPARE(view.accessibleDescription(), expected);
}

QTEST_MAIN(TestCircuitView)
#include "tst_circuitview.moc"
