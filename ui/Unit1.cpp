// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "calc/series.h"
#include "ui/boxes.h"
#include "ui/pictureoutput.h"
#include "widgetkit/widgetevents.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>

#include <algorithm>

TForm1 *Form1 = nullptr;

QColor qColour(calc::Colour colour)
{
    return QColor::fromRgb(QRgb(0xFF000000u | colour));
}

calc::Colour colourWord(const QColor &colour)
{
    return calc::Colour(colour.rgb() & 0x00FFFFFFu);
}

namespace {
std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString qstr(const std::string &text)
{
    return QString::fromStdString(text);
}

char32_t firstCharacter(const QString &text, char32_t fallback)
{
    const auto ucs4 = text.toUcs4();
    return ucs4.isEmpty() ? fallback : ucs4.first();
}

// Labels size themselves to their text, as the layout was drawn for: to the box that
// QLabel::sizeHint() gives a plain text without margin or frame, found with one text
// layout where sizeHint() makes three (a result changes with every keystroke).
void fitToText(QLabel *label)
{
    if (label->text().isEmpty()) {
        label->adjustSize();
        return;
    }
    const int flags = int(label->alignment()) | Qt::TextExpandTabs;
    label->resize(
        label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, label->text()).size());
}

// An unchanged text changes nothing.
void setCaption(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    fitToText(label);
}

// A new palette repaints the control and tells every child, so a colour the control
// already has as its own is not set again.
void setColour(QWidget *w, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = w->palette();
    if (p.isBrushSet(QPalette::Active, role) && p.color(role) == colour)
        return;
    p.setColor(role, colour);
    w->setPalette(p);
}

// Dark enough to keep a contrast of more than 4.5:1 on the white edit.
const QColor refusedTextColour(192, 0, 0);

QString refusedVoltageHint(char32_t decimal)
{
    const QString separator = QString::fromUcs4(&decimal, 1);
    QString name;
    if (decimal == U',')
        name = QStringLiteral("Dezimalkomma");
    else if (decimal == U'.')
        name = QStringLiteral("Dezimalpunkt");
    else
        name = QStringLiteral("Dezimalzeichen \u201E%1\u201C").arg(separator);
    const QString example = QStringLiteral("2") + separator + QStringLiteral("1");
    return QStringLiteral("Keine gültige Zahl \u2013 bitte mit %1 eingeben, z. B. %2")
        .arg(name, example);
}

// Paints the bands that have a new colour and names every band the way a screen reader
// (and a colour-blind user) can read it: "1. Ring: orange".
void paintBands(std::array<Panel *, 3> panels,
                const std::array<std::optional<calc::Colour>, 3> &colours)
{
    for (int i = 0; i < 3; ++i) {
        const QColor before = panels[i]->palette().color(QPalette::Window);
        if (colours[i])
            setColour(panels[i], QPalette::Window, qColour(*colours[i]));
        const QColor now = panels[i]->palette().color(QPalette::Window);
        // A band keeps its name while it keeps its colour: each new name is announced to
        // screen readers.
        if (now == before && !panels[i]->accessibleName().isEmpty())
            continue;
        const auto colourName = calc::germanColourName(colourWord(now));
        panels[i]->setAccessibleName(
            QStringLiteral("%1. Ring: %2")
                .arg(i + 1)
                .arg(QString::fromUtf8(colourName.data(), qsizetype(colourName.size()))));
    }
}

bool isEditingShortcut(QKeyEvent *event)
{
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::Paste,
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Deselect,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::DeleteStartOfWord,
    };
    return std::any_of(std::begin(keys), std::end(keys),
                       [event](auto key) { return event->matches(key); });
}

// Pictures are read as the format their name ends in: a reader left to find the format
// (as QPixmap and the form's own pixmap property are) loads every image plugin first.
QPixmap readPicture(const QString &fileName)
{
    QImageReader reader(fileName, QFileInfo(fileName).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    Form1 = this;
    Q_INIT_RESOURCE(ledcalc);
    // The separators are the user's, read once; calc/ gets them passed in.
    const QLocale locale;
    m_separators.decimal = firstCharacter(locale.decimalPoint(), U'.');
    m_separators.thousands = firstCharacter(locale.groupSeparator(), U',');

    setupUi(this);
    placeControls();
    bindEvents();
    FormCreate(this);
}

// What the form cannot say itself: font sizes in pixels, labels that fit their text and
// lie below the other controls, the overlays on top, the memos' line spacing, and the
// window centred on the desktop (the rectangle spanning all screens).
void TForm1::placeControls()
{
    QList<QWidget *> widgets = findChildren<QWidget *>();
    widgets.prepend(this);
    for (QWidget *w : std::as_const(widgets)) {
        if (const QVariant pixels = w->property("pixelSize"); pixels.isValid()) {
            QFont font = w->font();
            font.setPixelSize(pixels.toInt());
            w->setFont(font);
        }
    }
    // Labels and pictures are drawn on their parent's surface: below its other controls,
    // in their own order.
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (auto it = labels.crbegin(); it != labels.crend(); ++it) {
        if (!(*it)->text().isEmpty())
            fitToText(*it);
        (*it)->lower();
    }
    for (QWidget *overlay : {static_cast<QWidget *>(Panel8), static_cast<QWidget *>(Panel9),
                             static_cast<QWidget *>(Panel4), static_cast<QWidget *>(Memo2)})
        overlay->raise();
    const int captionHeight = EditLabel->height();
    EditLabel->setGeometry(LabeledEdit1->x(), LabeledEdit1->y() - captionHeight - 3,
                           LabeledEdit1->width(), captionHeight);
    // Qt's indicator is wider than the classic one the layout was drawn for: widen the
    // button rather than cut its text.
    for (QRadioButton *radio : {RadioButton1, RadioButton2, RadioButton3})
        radio->resize(std::max(radio->width(), radio->sizeHint().width()), radio->height());
    // The memos keep their text close to the border, in lines at the font's own height,
    // unrounded: else the last lines of a filled box would fall out of sight.
    for (QTextEdit *memo : {Memo1, Memo2}) {
        memo->document()->setDocumentMargin(1);
        QTextBlockFormat format;
        format.setLineHeight(QFontMetricsF(memo->font()).height(), QTextBlockFormat::FixedHeight);
        QTextCursor cursor(memo->document());
        cursor.select(QTextCursor::Document);
        cursor.mergeBlockFormat(format);
    }
    QRect desktop;
    for (QScreen *screen : QGuiApplication::screens())
        desktop = desktop.united(screen->geometry());
    move(desktop.left() + (desktop.width() - width()) / 2,
         desktop.top() + (desktop.height() - height()) / 2);
}

// Every handler runs through boxes::guard(), so whatever it throws reaches the error box
// and Qt never sees an exception.
template <class Sender, class Signal>
void TForm1::bind(Sender *sender, Signal signal, void (TForm1::*handler)(QObject *))
{
    connect(sender, signal, this,
            [this, sender, handler] { boxes::guard([&] { (this->*handler)(sender); }); });
}

// Which handler answers which event. Bound after the form is read, so that its start
// values raise nothing.
void TForm1::bindEvents()
{
    using E = WidgetEvents;
    bind(FloatSpinEdit1, &QDoubleSpinBox::textChanged, &TForm1::FloatSpinEdit1Change);
    bind(LabeledEdit1, &QLineEdit::textChanged, &TForm1::LabeledEdit1Change);
    bind(Button1, &QPushButton::clicked, &TForm1::Button1Click);
    // Qt unchecks the button losing its check (emitting its toggled) before the newly
    // checked one emits its own, so the mode chosen last paints last.
    bind(RadioButton2, &QRadioButton::toggled, &TForm1::RadioButton2Change);
    bind(Button2, &QPushButton::clicked, &TForm1::Button2Click);
    bind(RadioButton1, &QRadioButton::toggled, &TForm1::RadioButton1Change);
    bind(RadioButton3, &QRadioButton::toggled, &TForm1::RadioButton3Change);
    bind(Button6, &QPushButton::clicked, &TForm1::Button6Click);
    bind(Button7, &QPushButton::clicked, &TForm1::Button7Click);
    bind(Edit1, &QLineEdit::textChanged, &TForm1::Edit1Change);
    Edit1->installEventFilter(this); // Edit1KeyPress
    bind(E::of(Image7), &E::clicked, &TForm1::Image7Click);
    bind(E::of(Image7), &E::entered, &TForm1::Image7MouseEnter);
    bind(E::of(Image7), &E::left, &TForm1::Image7MouseLeave);
    bind(E::of(Label19), &E::entered, &TForm1::Label19MouseEnter);
    bind(E::of(Label19), &E::left, &TForm1::Label19MouseLeave);
    bind(E::of(Label22), &E::entered, &TForm1::Label22MouseEnter);
    bind(E::of(Label22), &E::left, &TForm1::Label22MouseLeave);
    bind(E::of(Label5), &E::clicked, &TForm1::Label5Click);
    bind(E::of(Panel8), &E::clicked, &TForm1::Panel8Click);
    bind(PopupMenu1, &QMenu::aboutToShow, &TForm1::PopupMenu1Popup);
    bind(E::of(Button4), &E::moved, &TForm1::Button4MouseMove);
    bind(E::of(Button5), &E::moved, &TForm1::Button4MouseMove);
    bind(E::of(Button9), &E::moved, &TForm1::Button9MouseMove);
    bind(E::of(Button9), &E::left, &TForm1::Button9MouseLeave);
    bind(MenuItem2, &QAction::triggered, &TForm1::MenuItem2Click);
    bind(MenuItem3, &QAction::triggered, &TForm1::MenuItem3Click);
    bind(MenuItem5, &QAction::triggered, &TForm1::MenuItem5Click);
    bind(MenuItem6, &QAction::triggered, &TForm1::MenuItem6Click);
    bind(Button3, &QPushButton::clicked, &TForm1::Button3Click);
    bind(Button4, &QPushButton::clicked, &TForm1::Button4Click);
    bind(Button5, &QPushButton::clicked, &TForm1::Button5Click);
    bind(Button8, &QPushButton::clicked, &TForm1::Button8Click);

    connect(Image7, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu1->popup(Image7->mapToGlobal(at)); });
    connect(Label22, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu2->popup(Label22->mapToGlobal(at)); });
    // The pictures of the overlays when first shown, the others at once.
    for (QLabel *image : {Image6, Image7, Image8})
        connect(E::of(image), &E::shown, this, [this, image] { picture(image); });
    for (QLabel *image : {Image1, Image2, Image3, Image4, Image5})
        picture(image);
}

QPixmap TForm1::picture(QLabel *image)
{
    if (image->pixmap().isNull())
        image->setPixmap(readPicture(image->property("picture").toString()));
    return image->pixmap();
}

void TForm1::FormCreate(QObject *)
{
    // The start value in the user's own notation, so that it is not refused.
    LabeledEdit1->setText(QStringLiteral("1") + QString::fromUcs4(&m_separators.decimal, 1) +
                          QStringLiteral("9"));
    // The colour table sits one pixel above the search view, whatever the form says.
    Panel4->move(Panel9->x(), Panel9->y() - 1);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    boxes::guard([this] { FormClose(this); });
    QWidget::closeEvent(event);
}

// The print file is removed however the window closes: "Ende", the close box, the window
// menu. A spooler still reading it gets a moment to finish first.
void TForm1::FormClose(QObject *)
{
    if (m_printFile.isEmpty())
        return;
    output::waitForSpoolers(5000);
    output::deleteFile(m_printFile);
}

// ---- Series resistors ------------------------------------------------------------

void TForm1::FloatSpinEdit1Change(QObject *)
{
    recompute();
}

void TForm1::LabeledEdit1Change(QObject *)
{
    recompute();
}

void TForm1::recompute()
{
    const calc::SeriesTexts results =
        calc::seriesTexts(FloatSpinEdit1->value(), utf8(LabeledEdit1->text()), m_separators);
    setCaption(Label10, qstr(results.led19));
    setCaption(Label11, qstr(results.led22));
    setCaption(Label12, qstr(results.led35));
    if (results.exact)
        setCaption(Label14, qstr(*results.exact));
    else
        setCaption(Label14, qstr(calc::fitCaption(utf8(Label14->text()), m_separators)));
    markExactVoltage(!results.exact);
    if (RadioButton2->isChecked())
        Button1->click();
    else
        Button2->click();
}

// The exact result keeps its previous caption while the typed voltage is refused, so
// the edit itself says that its text does not count: red text and a hint that names the
// separator this locale expects.
void TForm1::markExactVoltage(bool refused)
{
    setColour(LabeledEdit1, QPalette::Text,
              refused ? refusedTextColour
                      : QApplication::palette(LabeledEdit1).color(QPalette::Text));
    const QString hint = refused ? refusedVoltageHint(m_separators.decimal) : QString();
    LabeledEdit1->setToolTip(hint);
    LabeledEdit1->setAccessibleDescription(hint);
}

// ---- E12 and theoretical colour code ---------------------------------------------

void TForm1::showResultBands(bool show)
{
    for (QWidget *w : {static_cast<QWidget *>(Panel5), static_cast<QWidget *>(Panel6),
                       static_cast<QWidget *>(Panel7), static_cast<QWidget *>(Label14)})
        w->setVisible(show);
}

void TForm1::applyBands(const calc::BandUpdate &update)
{
    using V = calc::BandUpdate::Visibility;
    if (update.visibility != V::Keep)
        showResultBands(update.visibility == V::Show);
    paintBands({Panel5, Panel6, Panel7}, update.bands);
    if (update.caption)
        setCaption(Label14, qstr(*update.caption));
}

void TForm1::Button1Click(QObject *)
{
    applyBands(calc::e12Code(utf8(Label14->text()), m_separators));
}

void TForm1::RadioButton2Change(QObject *)
{
    showResultBands(true);
    Button1->click();
}

void TForm1::Button2Click(QObject *)
{
    applyBands(calc::theoreticalCode(utf8(Label14->text()), m_separators));
}

void TForm1::RadioButton1Change(QObject *)
{
    Button2->click();
}

// ---- Colour-code search ----------------------------------------------------------
// A text that is not an integer is reported by the error box.

void TForm1::RadioButton3Change(QObject *)
{
    Panel9->show();
    Button7->click();
}

void TForm1::Button6Click(QObject *)
{
    RadioButton2->setChecked(true);
    Panel9->hide();
}

void TForm1::Edit1Change(QObject *)
{
    if (!Edit1->text().isEmpty())
        Button7->click();
}

// Typed characters (backspace included) pass Edit1KeyPress, which may replace or drop
// them, and then the rule that the box takes digits only. Keys that edit rather than
// type (arrows, delete, paste, undo, ...) edit as usual.
bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != Edit1 || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    const QString typed = keyEvent->text();
    // Delete carries a DEL character on some platforms, but it edits rather than types.
    const bool character =
        (typed.size() == 1 || (typed.size() == 2 && typed[0].isHighSurrogate())) &&
        keyEvent->key() != Qt::Key_Delete && typed != QStringLiteral("\x7f");
    if (!character || isEditingShortcut(keyEvent))
        return false;
    const char32_t original = typed.toUcs4().value(0);
    char32_t key = 0; // a key the filter could not judge does not reach the box
    boxes::guard([&] {
        char32_t judged = original;
        Edit1KeyPress(Edit1, judged);
        key = judged;
    });
    if (key >= 32 && (key < U'0' || key > U'9'))
        key = 0;
    if (key == original)
        return false;
    if (key == U'\b')
        Edit1->backspace();
    else if (key != 0)
        Edit1->insert(QString::fromUcs4(&key, 1));
    return true;
}

void TForm1::Edit1KeyPress(QObject *, char32_t &Key)
{
    // A typed key replaces the selection, so the filter judges the text that stays.
    QString kept = Edit1->text();
    kept.remove(Edit1->hasSelectedText() ? Edit1->selectionStart() : Edit1->cursorPosition(),
                Edit1->selectionLength());
    Key = calc::filterSearchKey(utf8(kept), Key);
}

void TForm1::Button7Click(QObject *)
{
    paintBands({Panel10, Panel11, Panel12}, calc::searchCode(utf8(Edit1->text())));
}

// ---- Help overlays ---------------------------------------------------------------

void TForm1::Label19MouseEnter(QObject *)
{
    Panel8->show();
}

void TForm1::Label19MouseLeave(QObject *) {}

void TForm1::Image7MouseEnter(QObject *)
{
    Panel8->show();
}

void TForm1::Image7MouseLeave(QObject *)
{
    Panel8->hide();
}

void TForm1::Image7Click(QObject *)
{
    Panel8->hide();
}

void TForm1::Panel8Click(QObject *)
{
    Panel8->hide();
}

// Passing from the drawing onto "C" or "P" hides the drawing; the buttons bring it back.
void TForm1::Button4MouseMove(QObject *)
{
    Panel8->show();
}

void TForm1::PopupMenu1Popup(QObject *) {}

void TForm1::Label22MouseEnter(QObject *)
{
    Panel4->show();
}

// The table stays half a second after the pointer leaves the stripe, so that a pointer
// grazing past does not make it flash.
void TForm1::Label22MouseLeave(QObject *)
{
    QThread::msleep(500);
    Panel4->hide();
}

void TForm1::Button9MouseMove(QObject *)
{
    Memo2->show();
}

void TForm1::Button9MouseLeave(QObject *)
{
    Memo2->hide();
}

void TForm1::Label5Click(QObject *) {}

// ---- Copy, print, home page, end -------------------------------------------------

QString TForm1::TempPath()
{
    return output::privateTempDir();
}

QString TForm1::printFilePath()
{
    return TempPath() + QStringLiteral("/Druck.bmp");
}

void TForm1::copyPicture(QLabel *image)
{
    if (output::copyToClipboard(picture(image)))
        boxes::showMessage(
            QStringLiteral("Abbildung wurde erfolgreich in die Zwischenablage kopiert!"));
}

void TForm1::printPicture(QLabel *image)
{
    m_printFile = printFilePath();
    output::writeBitmap(picture(image), m_printFile);
    output::printFile(m_printFile);
}

void TForm1::Button4Click(QObject *)
{
    copyPicture(Image7);
}

void TForm1::MenuItem3Click(QObject *)
{
    copyPicture(Image7);
}

void TForm1::MenuItem6Click(QObject *)
{
    copyPicture(Image6);
}

void TForm1::Button5Click(QObject *)
{
    printPicture(Image7);
}

void TForm1::MenuItem2Click(QObject *)
{
    printPicture(Image7);
}

void TForm1::MenuItem5Click(QObject *)
{
    printPicture(Image6);
}

// The print file goes with the window, however it is closed (FormClose).
void TForm1::Button3Click(QObject *)
{
    close();
}

// The bare host name; the opener makes it an https address.
void TForm1::Button8Click(QObject *)
{
    output::openAddress(QStringLiteral(LEDCALC_HOMEPAGE));
}
