// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Unit1.h"
#include "ui/boxes.h"

#include <QLocale>
#include <QStringList>

#include <memory>

// A fresh window in a chosen locale, with the error and information boxes caught so no
// test ever waits on a modal box.
struct FormFixture
{
    explicit FormFixture(const QLocale &locale = QLocale(QLocale::German, QLocale::Germany))
    {
        QLocale::setDefault(locale);
        boxes::setErrorBox([this](const QString &, const QString &text) { errors << text; });
        boxes::setInfoBox([this](const QString &, const QString &text) { messages << text; });
        form = std::make_unique<TForm1>();
    }
    ~FormFixture()
    {
        form.reset();
        boxes::setErrorBox({});
        boxes::setInfoBox({});
    }
    TForm1 *operator->() const { return form.get(); }

    QStringList errors;
    QStringList messages;
    std::unique_ptr<TForm1> form;
};

inline calc::Colour colourOf(const QWidget *panel)
{
    return colourWord(panel->palette().color(QPalette::Window));
}

// The control's own flag, as the form or the code set it: unlike isVisible() it does not
// depend on whether the window is on screen yet.
inline bool shown(const QWidget *control)
{
    return control->isVisibleTo(control->parentWidget());
}
