// SPDX-License-Identifier: MIT
#include "planner/display.h"

#include "planner/bandpicker.h"
#include "report/numbers.h"
#include "widgetkit/resultlabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

namespace planner {

// Turns calc's answers into what the window shows: report's German number and band texts as
// QString, band paints, and labels. Report's texts come in as UTF-8 and pass through qstr();
// utf8() goes the other way. iconLine() builds its text with resultLabel(), so warnings are plain,
// selectable text like results.
QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

// The writer's own number texts, so the window reads like the copied table.
QString ohms(const calc::StandardValue &value)
{
    return qstr(report::ohmsText(value.nanoOhms(), report::Language::German));
}

QString volts(std::int64_t nanovolts)
{
    return qstr(report::voltsText(nanovolts, report::Language::German));
}

QString bandNames(const std::vector<calc::Band> &bands)
{
    return qstr(report::bandNames(bands, report::Language::German));
}

QList<BandPaint> bandPaints(const std::vector<calc::Band> &bands)
{
    QList<BandPaint> paints;
    for (calc::Band band : bands)
        paints << BandPaint{bandColour(band),
                            qstr(report::bandName(band, report::Language::German))};
    return paints;
}

QLabel *resultLabel(QWidget *parent)
{
    auto *label = new widgetkit::ResultLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps text that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A line of text with the style's warning icon before it.
QWidget *iconLine(QWidget *parent, QLabel **text)
{
    // `text` must not be null. The returned line is the parent of both labels, so *text lives no
    // longer than the line.
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(line);
    const int size = line->style()->pixelMetric(QStyle::PM_SmallIconSize);
    icon->setPixmap(line->style()
                        ->standardIcon(QStyle::SP_MessageBoxWarning)
                        .pixmap(QSize(size, size), line->devicePixelRatioF()));
    // When the text wraps, the icon stays beside its first line.
    icon->setAlignment(Qt::AlignTop);
    // A pixmap alone gives a screen reader no words.
    icon->setAccessibleName(QStringLiteral("Warnung"));
    *text = resultLabel(line);
    (*text)->setWordWrap(true);
    layout->addWidget(icon);
    layout->addWidget(*text, 1);
    return line;
}

} // namespace planner
