// The window loaded on the Qt engine, for tests on Qt's offscreen platform.
#pragma once

#include "app/frmTulvicka.h"
#include "forms/qt/engine.h"

#include <QStringList>

namespace testing {

struct QtWindow {
    QtWindow() { forms::load(engine, frmTulvicka::description, form); }

    forms::qt::QtEngine engine;
    frmTulvicka form;
};

// The frame views that meet a condition, in stored order, as "Image5(77)".
template <class Condition>
QStringList viewsWhere(const forms::qt::QtEngine& engine, Condition condition)
{
    QStringList names;
    for (const auto& view : engine.window()->images())
        if (condition(*view))
            names << QString("%1(%2)")
                         .arg(QString::fromLatin1(view->name().data(), qsizetype(view->name().size())))
                         .arg(view->index());
    return names;
}

inline QStringList visibleViews(const forms::qt::QtEngine& engine)
{
    return viewsWhere(engine, [](const forms::qt::ImageViewItem& view) { return view.isVisible(); });
}

} // namespace testing
