// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translation context of the panes' texts: the pane builders are free
// functions, so they translate through PaneTexts::tr.
#include <QCoreApplication>

namespace kavra::app {

class PaneTexts {
    Q_DECLARE_TR_FUNCTIONS(kavra::app::PaneTexts)
};

}  // namespace kavra::app
