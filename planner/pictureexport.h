// SPDX-License-Identifier: MIT
#pragma once

#include <QPicture>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace planner {

// A tab's drawings one under the other on white, in black ink, whatever the screen's palette:
// recorded once as vectors, then painted into a PNG, an SVG or a printer's page.
class Sheet
{
public:
    // Drawings from Panel::paperDrawings(); each takes paper's colours and its size here.
    explicit Sheet(std::vector<std::unique_ptr<QWidget>> drawings);

    bool isEmpty() const { return m_size.isEmpty(); }
    // In the screen's pixels at scale 1.
    QSize size() const { return m_size; }
    // The sheet scaled into `target`, keeping its shape, from the top left.
    void paint(QPainter &painter, const QRectF &target) const;

private:
    QPicture m_picture;
    QSize m_size;
};

enum class PictureFormat { Png, Svg };

// The format a name asks for by its ending, else the one of the dialog's chosen filter (the
// ending is then added to `path`).
PictureFormat pictureFormat(QString &path, bool svgFilterChosen);

// Writes the sheet to `path` (a PNG at twice the screen's scale, or an SVG with its texts as
// text), replacing a file there only once the new one is whole. Returns what went wrong, as
// one German sentence, or nothing when the file is written.
std::optional<QString> savePicture(const Sheet &sheet, const QString &path, PictureFormat format);

// Prints the answer's table (as Kopieren copies it) and the sheet below it on one page, both
// made smaller where the page is too short. False when the printer or its file did not open.
bool printAnswer(QPrinter &printer, const QString &table, const Sheet &sheet);

} // namespace planner
