// SPDX-License-Identifier: MIT
#include "planner/PlannerWindow.h"

#include "planner/CircuitPanel.h"
#include "planner/CodesPanel.h"
#include "planner/CombinePanel.h"
#include "planner/display.h"
#include "planner/panellayout.h"
#include "planner/pictureexport.h"
#include "report/wording.h"
#include "ui_PlannerWindow.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>

namespace planner {

PlannerWindow::PlannerWindow(std::optional<Tab> tab, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::PlannerWindow>()),
      m_settings(std::make_unique<QSettings>(QStringLiteral("ledcalc"), QStringLiteral("planer")))
{
    m_ui->setupUi(this);

    auto *copy = new QAction(QStringLiteral("Kopieren"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &PlannerWindow::copyText);
    addAction(copy);
    auto *copyJson = new QAction(QStringLiteral("Als JSON kopieren"), this);
    copyJson->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    connect(copyJson, &QAction::triggered, this, &PlannerWindow::copyJson);
    addAction(copyJson);
    auto *help = new QAction(QStringLiteral("Hilfe"), this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &PlannerWindow::showHelp);
    addAction(help);
    auto *close = new QAction(QStringLiteral("Schlie\u00DFen"), this);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    // The planner is its program's only window: quitting closes it, which keeps the inputs.
    // Ctrl+Q named, not QKeySequence::Quit: under some desktops' key schemes that is empty.
    auto *quit = new QAction(QStringLiteral("Beenden"), this);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addAction(quit);
    // Beside the buttons, a short word after each copy; named by what it says.
    m_copied = new QLabel(this);
    m_copied->setObjectName(QStringLiteral("copyNote"));
    m_ui->buttonRow->insertWidget(0, m_copied);
    m_copiedTimer = new QTimer(this);
    m_copiedTimer->setSingleShot(true);
    m_copiedTimer->setInterval(3000);
    connect(m_copiedTimer, &QTimer::timeout, this, [this] { showCopied(QString()); });
    connect(m_ui->copyButton, &QPushButton::clicked, this, &PlannerWindow::copyText);
    connect(m_ui->copyJsonButton, &QPushButton::clicked, this, &PlannerWindow::copyJson);
    addKeepingButtons();

    for (int i = 0; i < m_ui->tabs->count(); ++i) {
        auto *panel = static_cast<Panel *>(m_ui->tabs->widget(i));
        // The buttons follow the open tab's answer only.
        connect(panel, &Panel::answerChanged, this, [this, panel](bool copyable) {
            if (panel == currentPanel())
                setCopyable(copyable);
        });
        connect(panel, &Panel::inputsChanged, this, &PlannerWindow::saveSettings);
    }
    connect(m_ui->circuitTab, &CircuitPanel::combineRequested, this,
            &PlannerWindow::openCombination);
    // Only the open tab is computed: the start pays for one answer, not two.
    connect(m_ui->tabs, &QTabWidget::currentChanged, this, &PlannerWindow::showTab);

    restoreSettings();
    if (tab) {
        const QSignalBlocker blocker(m_ui->tabs);
        m_ui->tabs->setCurrentIndex(int(*tab));
    }
    showTab();
    restoreSize();
    // Typing at once goes into the open tab's first input. A value kept from last time is
    // selected, as Tab leaves it: typing replaces it.
    currentPanel()->setFocus();
    selectKept(currentPanel()->focusProxy());
    // The start writes nothing before its first paint; from now on every change is saved, and
    // the tab the command line chose is remembered once the window is up.
    m_saving = true;
    QTimer::singleShot(1000, this, &PlannerWindow::saveSettings);
}

PlannerWindow::~PlannerWindow() = default;

PlannerWindow::Tab PlannerWindow::currentTab() const
{
    return Tab(m_ui->tabs->currentIndex());
}

Panel *PlannerWindow::panel(Tab tab) const
{
    return static_cast<Panel *>(m_ui->tabs->widget(int(tab)));
}

Panel *PlannerWindow::currentPanel() const
{
    return panel(currentTab());
}

void PlannerWindow::showTab()
{
    currentPanel()->recompute();
    saveSettings();
    // A tab opened by its mnemonic leaves the kept value selected, as Tab does: typing
    // replaces it.
    if (QWidget *focus = QApplication::focusWidget(); focus && currentPanel()->isAncestorOf(focus))
        selectKept(focus);
}

void PlannerWindow::setCopyable(bool copyable)
{
    m_ui->copyButton->setEnabled(copyable);
    m_ui->copyJsonButton->setEnabled(copyable);
    m_saveButton->setEnabled(copyable);
    m_printButton->setEnabled(copyable);
}

// Saving and printing sit beside the copies, with their shortcuts Ctrl+S and Ctrl+P.
void PlannerWindow::addKeepingButtons()
{
    const report::KeepingWords words = report::keepingWords();
    const auto add = [this](const std::string &text, const std::string &tip,
                            QKeySequence::StandardKey key, void (PlannerWindow::*slot)()) {
        auto *button = new QPushButton(qstr(text), this);
        button->setToolTip(qstr(tip));
        m_ui->buttonRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        auto *action = new QAction(button->text().remove(QLatin1Char('&')), this);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return button;
    };
    m_saveButton =
        add(words.saveButton, words.saveTip, QKeySequence::Save, &PlannerWindow::savePicture);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_printButton =
        add(words.printButton, words.printTip, QKeySequence::Print, &PlannerWindow::print);
    m_printButton->setObjectName(QStringLiteral("printButton"));
}

// The name offered says what the picture shows ("LED-Planer-Schaltung.png"), in the pictures
// folder or, where there is none, in the home folder: a folder's path alone would be taken for
// the file's name.
QString PlannerWindow::pictureName() const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString tab = m_ui->tabs->tabText(m_ui->tabs->currentIndex()).remove(QLatin1Char('&'));
    return QDir(folder).filePath(QStringLiteral("LED-Planer-%1.png").arg(tab));
}

void PlannerWindow::savePicture()
{
    if (!m_saveButton->isEnabled())
        return;
    const report::KeepingWords words = report::keepingWords();
    const QString svgFilter = qstr(words.svgFilter);
    QString chosenFilter;
    QString path = QFileDialog::getSaveFileName(
        this, qstr(words.saveTitle), pictureName(),
        qstr(words.pngFilter) + QStringLiteral(";;") + svgFilter, &chosenFilter);
    if (path.isEmpty())
        return;
    const PictureFormat format = pictureFormat(path, chosenFilter == svgFilter);
    if (const auto problem =
            planner::savePicture(Sheet(currentPanel()->paperDrawings()), path, format))
        QMessageBox::warning(this, qstr(words.saveFailedTitle), *problem);
}

void PlannerWindow::print()
{
    if (!m_printButton->isEnabled())
        return;
    const report::KeepingWords words = report::keepingWords();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle()); // also the PDF file's name the dialog offers
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(qstr(words.printTitle));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printAnswer(printer, answerText(), Sheet(currentPanel()->paperDrawings())))
        QMessageBox::warning(this, qstr(words.printFailedTitle), qstr(words.printFailed));
}

QString PlannerWindow::answerText() const
{
    return currentPanel()->answerText();
}

QString PlannerWindow::answerJson() const
{
    return currentPanel()->answerJson();
}

void PlannerWindow::openCombination(const calc::ExactValue &ohms)
{
    m_ui->tabs->setCurrentWidget(m_ui->combineTab);
    m_ui->combineTab->combine(ohms);
    m_ui->combineTab->setFocus(); // its first input, the value handed over
}

void PlannerWindow::copyText()
{
    if (m_ui->copyButton->isEnabled()) {
        QApplication::clipboard()->setText(answerText());
        showCopied(QStringLiteral("Als Text kopiert"));
    }
}

void PlannerWindow::copyJson()
{
    if (m_ui->copyJsonButton->isEnabled()) {
        QApplication::clipboard()->setText(answerJson());
        showCopied(QStringLiteral("Als JSON kopiert"));
    }
}

void PlannerWindow::showCopied(const QString &text)
{
    m_copied->setText(text);
    m_copied->setAccessibleName(text.isEmpty() ? QStringLiteral("Kopiert: nichts") : text);
    if (!text.isEmpty())
        m_copiedTimer->start();
}

// A short help, beside the window rather than over it: the window stays usable.
void PlannerWindow::showHelp()
{
    if (!m_help) {
        m_help = new QMessageBox(
            QMessageBox::Information, QStringLiteral("Hilfe zum LED-Planer"),
            QStringLiteral("<p><b>Schaltung</b>: Vorwiderstand f\u00FCr LEDs an einer "
                           "Spannung, mit ung\u00FCnstigstem Fall, Str\u00E4ngen und "
                           "Warnungen.</p>"
                           "<p><b>Farbcode</b>: Farbringe, SMD- und EIA-96-Codes in "
                           "beide Richtungen lesen.</p>"
                           "<p><b>Kombination</b>: einen Wert aus zwei bis vier "
                           "Normwiderst\u00E4nden zusammensetzen.</p>"
                           "<p>Tasten: Tab und Umschalt+Tab gehen durch Eingaben und "
                           "Ergebnisse; Alt+S, Alt+F, Alt+M w\u00E4hlen den Tab; "
                           "Alt mit dem unterstrichenen Buchstaben springt zum Feld; "
                           "Strg+C kopiert das Ergebnis als Text, Strg+Umschalt+C als "
                           "JSON; Strg+S speichert die Bilder, Strg+P druckt; F1 zeigt "
                           "diese Hilfe; Strg+W schlie\u00DFt das Fenster, Strg+Q beendet.</p>"),
            QMessageBox::Close, this);
        m_help->setObjectName(QStringLiteral("helpBox"));
        m_help->setModal(false);
        QPushButton *about =
            m_help->addButton(QStringLiteral("\u00DC&ber ledcalc \u2026"), QMessageBox::ActionRole);
        // An action button would close the box; About opens beside it.
        disconnect(about, nullptr, m_help, nullptr);
        connect(about, &QPushButton::clicked, this, &PlannerWindow::showAbout);
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void PlannerWindow::showAbout()
{
    if (!m_about) {
        m_about = new QMessageBox(
            QMessageBox::NoIcon, QStringLiteral("\u00DCber ledcalc"),
            QStringLiteral("<p><b>ledcalc %1</b></p><p>LED-Vorwiderst\u00E4nde, Farbcodes und "
                           "Widerstandskombinationen.</p><p>Lizenz: MIT. Copyright \u00A9 2026 "
                           "The ledcalc developers.</p>")
                .arg(QStringLiteral(LEDCALC_VERSION)),
            QMessageBox::Close, this);
        m_about->setObjectName(QStringLiteral("aboutBox"));
        m_about->setModal(false);
        m_about->setIconPixmap(windowIcon().pixmap(64));
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void PlannerWindow::restoreSettings()
{
    QSettings &s = *m_settings;
    for (int i = 0; i < m_ui->tabs->count(); ++i)
        static_cast<Panel *>(m_ui->tabs->widget(i))->restoreSettings(s);
    const int tab = s.value(QStringLiteral("tab"), 0).toInt();
    {
        const QSignalBlocker blocker(m_ui->tabs);
        m_ui->tabs->setCurrentIndex(tab >= 0 && tab < m_ui->tabs->count() ? tab : 0);
    }
}

// A remembered size comes back; the first one is taken when the window is shown.
void PlannerWindow::restoreSize()
{
    const bool restored =
        restoreGeometry(m_settings->value(QStringLiteral("geometry")).toByteArray());
    m_sized = restored;
    fitToScreen(restored);
}

// The first size is what the open tab's content asks for, at most nine tenths of the screen.
// Only now are the panes' contents shown, and so counted by the layouts.
void PlannerWindow::showEvent(QShowEvent *event)
{
    if (!m_sized) {
        m_sized = true;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QLayout *layout : findChildren<QLayout *>())
            layout->invalidate();
        // Asked beside each other; the resize then turns what does not fit.
        for (QSplitter *splitter : findChildren<QSplitter *>())
            splitter->setOrientation(Qt::Horizontal);
        const QSize most = screen()->availableGeometry().size() * 9 / 10;
        resize(sizeHint().boundedTo(most));
        fitToScreen(false);
        // The panes are placed only once the window is up.
        QTimer::singleShot(0, this, &PlannerWindow::growToContent);
    }
    QWidget::showEvent(event);
}

// A drawing whose height follows its width asks for more at the width a column gives it than at
// the one it asked with: where the screen has room, the first size grows until the open tab
// scrolls no more.
void PlannerWindow::growToContent()
{
    int more = 0;
    for (const QScrollArea *area : currentPanel()->findChildren<QScrollArea *>())
        if (area->isVisible())
            more = std::max(more, area->verticalScrollBar()->maximum());
    const int most = screen()->availableGeometry().height() * 9 / 10;
    if (more > 0 && height() < most)
        resize(width(), std::min(height() + more, most));
}

// The first size and every remembered one fit the screen the window opens on, title bar
// included, so that the buttons are never off screen; a remembered place is moved onto it.
void PlannerWindow::fitToScreen(bool placed)
{
    const QRect available = screen()->availableGeometry();
    const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize most(available.width(), available.height() - titleBar);
    resize(size().boundedTo(most).expandedTo(minimumSizeHint().boundedTo(most)));
    if (!placed)
        return;
    QRect frame = geometry().adjusted(0, -titleBar, 0, 0);
    frame.moveLeft(
        std::clamp(frame.left(), available.left(), available.right() - frame.width() + 1));
    frame.moveTop(
        std::clamp(frame.top(), available.top(), available.bottom() - frame.height() + 1));
    move(frame.left(), frame.top() + titleBar);
}

void PlannerWindow::saveSettings() const
{
    if (!m_saving)
        return;
    QSettings &s = *m_settings;
    for (int i = 0; i < m_ui->tabs->count(); ++i)
        static_cast<Panel *>(m_ui->tabs->widget(i))->saveSettings(s);
    s.setValue(QStringLiteral("tab"), m_ui->tabs->currentIndex());
}

void PlannerWindow::closeEvent(QCloseEvent *event)
{
    saveSettings();
    m_settings->setValue(QStringLiteral("geometry"), saveGeometry());
    QWidget::closeEvent(event);
}

} // namespace planner
