// SPDX-License-Identifier: MIT
#include "fieldmark.h"

#include "display.h"

#include <QPalette>
#include <QWidget>

namespace planner {

namespace {

// Red that keeps its contrast on the edit's base, light or dark.
QColor refusedColour(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightness() < 128 ? QColor(255, 120, 120)
                                                           : QColor(192, 0, 0);
}

// A tooltip that quotes the user's text must show it as text, never as markup.
QString plainToolTip(const QString &text)
{
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

} // namespace

void markField(QWidget *field, const QString &problem)
{
    if (problem.isEmpty()) {
        field->setPalette(QPalette()); // the window's again, and it follows a theme change
        field->setToolTip(QString());
        return;
    }
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, refusedColour(palette));
    field->setPalette(palette);
    field->setToolTip(plainToolTip(problem));
}

QString quoted(const std::string &word)
{
    QString text = qstr(word);
    if (text.size() > 30)
        text = text.left(29) + QStringLiteral("\u2026");
    return QStringLiteral("\u201E") + text + QStringLiteral("\u201C");
}

} // namespace planner
