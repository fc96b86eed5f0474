#include "window_keys.h"

#include <QKeySequence>
#include <QList>
#include <QShortcut>
#include <QWidget>

namespace ocravel {

void add_close_keys(QWidget* window) {
    QList<QKeySequence> close_keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        if (!close_keys.contains(key)) {
            close_keys.append(key);
        }
    }
    for (const QKeySequence& key : close_keys) {
        QObject::connect(new QShortcut(key, window), &QShortcut::activated, window,
                         &QWidget::close);
    }
}

}  // namespace ocravel
