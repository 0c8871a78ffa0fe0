// SPDX-License-Identifier: MIT
#pragma once

#include "colourcode.h"
#include "numbertext.h"
#include "ui_Unit1.h"

#include <lcl.h>
#include <tform.h>

using lcl::TObject;

// The calculator's one window. Its controls come from Unit1.ui; the handlers read the
// controls, ask calc/ for the result and write it back.
class TForm1 : public lcl::TForm, public Ui::TForm1
{
public:
    explicit TForm1(QWidget *parent = nullptr);

    void FormCreate(TObject *Sender);
    void FormClose(TObject *Sender);

    // Series resistors
    void FloatSpinEdit1Change(TObject *Sender);
    void LabeledEdit1Change(TObject *Sender);
    // E12 colour code
    void Button1Click(TObject *Sender);
    void RadioButton2Change(TObject *Sender);
    // Theoretical colour code
    void Button2Click(TObject *Sender);
    void RadioButton1Change(TObject *Sender);
    // Colour-code search
    void RadioButton3Change(TObject *Sender);
    void Button6Click(TObject *Sender);
    void Edit1Change(TObject *Sender);
    void Edit1KeyPress(TObject *Sender, char32_t &Key);
    void Button7Click(TObject *Sender);
    // Help overlays
    void Image7Click(TObject *Sender);
    void Image7MouseEnter(TObject *Sender);
    void Image7MouseLeave(TObject *Sender);
    void Label19MouseEnter(TObject *Sender);
    void Label19MouseLeave(TObject *Sender);
    void Label22MouseEnter(TObject *Sender);
    void Label22MouseLeave(TObject *Sender);
    void Label5Click(TObject *Sender);
    void Panel8Click(TObject *Sender);
    void PopupMenu1Popup(TObject *Sender);
    void Button4MouseMove(TObject *Sender, Qt::KeyboardModifiers Shift, Qt::MouseButtons Buttons,
                          int X, int Y);
    void Button9MouseMove(TObject *Sender, Qt::KeyboardModifiers Shift, Qt::MouseButtons Buttons,
                          int X, int Y);
    void Button9MouseLeave(TObject *Sender);
    // Copy, print, home page, end
    void MenuItem2Click(TObject *Sender);
    void MenuItem3Click(TObject *Sender);
    void MenuItem5Click(TObject *Sender);
    void MenuItem6Click(TObject *Sender);
    void Button3Click(TObject *Sender);
    void Button4Click(TObject *Sender);
    void Button5Click(TObject *Sender);
    void Button8Click(TObject *Sender);

    const calc::Separators &separators() const { return m_separators; }

private:
    void bindEvents();
    void recompute();
    void markExactVoltage(bool refused);
    void showResultBands(bool show);
    void applyBands(const calc::BandUpdate &update);
    void copyPicture(const lcl::TImage *image);
    void printPicture(const lcl::TImage *image);
    QString printFilePath();
    QString TempPath();

    calc::Separators m_separators;
};

// The window, set before its construction runs so that code started from FormCreate
// may already use it.
extern TForm1 *Form1;
