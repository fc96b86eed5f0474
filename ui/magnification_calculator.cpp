#include "magnification_calculator.h"

#include <QIcon>
#include <QTimer>

#include "fields/field_tables.h"
#include "gear_store.h"
#include "qt_text.h"
#include "settings_store.h"

namespace ocravel {

MagnificationCalculator::MagnificationCalculator(StartOptions options,
                                                 std::unique_ptr<Dialogs> dialogs)
    : options_(std::move(options)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      settings_(std::make_unique<SettingsStore>()),
      gear_(std::make_unique<GearStore>()) {
    if (options_.mode == StartMode::Immediate) {
        _show_main();
        _show_gear_warning();
        if (!options_.profile_at_start.isEmpty()) {
            open_profile(options_.profile_at_start);
        }
        return;
    }
    setWindowOpacity(0.0);
    hide();
    _show_splash();
}

MagnificationCalculator::~MagnificationCalculator() {
    // The children die in QWidget's destructor, after this one: a line edit losing its focus
    // then would call back into a window that is no longer there.
    for (QObject* child : findChildren<QObject*>()) {
        child->blockSignals(true);
    }
    // The focus leaves the window as QWidget's destructor hides it, after this one.
    disconnect(follow_focus_);
}

void MagnificationCalculator::_show_main() {
    // The icon is optional: without it the window keeps the toolkit's default.
    if (const auto icon_path = _find_asset("talvo_tools_icon_g.ico")) {
        const QIcon icon(QString::fromStdString(icon_path->string()));
        if (!icon.isNull()) {
            setWindowIcon(icon);
        }
    }
    setWindowTitle(shown(text::WINDOW_TITLE));
    // A plain top-level QWidget is resizable both ways; nothing fixes its size.
    gear_warning_ = gear_->load();
    _create_widgets();
    _on_lens_type_change();
    if (options_.mode == StartMode::Presentation) {
        QTimer::singleShot(REVEAL_DELAY_MS, Qt::PreciseTimer, this,
                           &MagnificationCalculator::_finalize_show);
    }
}

void MagnificationCalculator::_show_gear_warning() {
    if (gear_warning_) {
        dialogs_->warning(this, ui_text("Gear File"), *gear_warning_);
        gear_warning_.reset();
    }
}

}  // namespace ocravel
