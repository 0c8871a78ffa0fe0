// SPDX-License-Identifier: MIT
#pragma once

#include "calc/colourcode.h"
#include "calc/numbertext.h"
#include "ui_Unit1.h"

// The calculator's one window, a plain Qt form: its controls come from Unit1.ui under
// their own names, and each handler is bound to its control's signal in bindEvents().
// The handlers read the controls, ask calc/ for the result and write it back.
class TForm1 : public QWidget, public Ui::TForm1
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    void FormCreate(QObject *Sender);
    void FormClose(QObject *Sender);

    // Series resistors
    void FloatSpinEdit1Change(QObject *Sender);
    void LabeledEdit1Change(QObject *Sender);
    // E12 colour code
    void Button1Click(QObject *Sender);
    void RadioButton2Change(QObject *Sender);
    // Theoretical colour code
    void Button2Click(QObject *Sender);
    void RadioButton1Change(QObject *Sender);
    // Colour-code search
    void RadioButton3Change(QObject *Sender);
    void Button6Click(QObject *Sender);
    void Edit1Change(QObject *Sender);
    void Edit1KeyPress(QObject *Sender, char32_t &Key);
    void Button7Click(QObject *Sender);
    // Help overlays
    void Image7Click(QObject *Sender);
    void Image7MouseEnter(QObject *Sender);
    void Image7MouseLeave(QObject *Sender);
    void Label19MouseEnter(QObject *Sender);
    void Label19MouseLeave(QObject *Sender);
    void Label22MouseEnter(QObject *Sender);
    void Label22MouseLeave(QObject *Sender);
    void Label5Click(QObject *Sender);
    void Panel8Click(QObject *Sender);
    void PopupMenu1Popup(QObject *Sender);
    void Button4MouseMove(QObject *Sender);
    void Button9MouseMove(QObject *Sender);
    void Button9MouseLeave(QObject *Sender);
    // Copy, print, home page, end
    void MenuItem2Click(QObject *Sender);
    void MenuItem3Click(QObject *Sender);
    void MenuItem5Click(QObject *Sender);
    void MenuItem6Click(QObject *Sender);
    void Button3Click(QObject *Sender);
    void Button4Click(QObject *Sender);
    void Button5Click(QObject *Sender);
    void Button8Click(QObject *Sender);

    const calc::Separators &separators() const { return m_separators; }

    // The picture an image control holds, read from the file its "picture" property names.
    // The overlays' pictures are read when first needed (shown, copied or printed), so that
    // the start does not pay for them.
    QPixmap picture(QLabel *image);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class Sender, class Signal>
    void bind(Sender *sender, Signal signal, void (TForm1::*handler)(QObject *));
    void bindEvents();
    void placeControls();
    void recompute();
    void markExactVoltage(bool refused);
    void showResultBands(bool show);
    void applyBands(const calc::BandUpdate &update);
    void copyPicture(QLabel *image);
    void printPicture(QLabel *image);
    QString printFilePath();
    QString TempPath();

    calc::Separators m_separators;
    QString m_printFile; // the one this window wrote, removed when it closes
};

// calc/'s colour word (0x00RRGGBB) as Qt's colour, and back.
QColor qColour(calc::Colour colour);
calc::Colour colourWord(const QColor &colour);

// The window, set before its construction runs so that code started from FormCreate
// may already use it.
extern TForm1 *Form1;
