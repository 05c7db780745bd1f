/*
 * Installs one application-wide event filter. The filter switches labels left on automatic format
 * to plain text when they are polished, and shows every non-empty tool tip from its escaped plain
 * text instead of letting Qt interpret it.
 */
#include "platform/PlainTextDefault.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>

namespace platform {
namespace {

class PlainTextFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Polish arrives before a widget is first shown, so the format is set before any text is
        // drawn.
        if (event->type() == QEvent::Polish) {
            // A label that asked for rich text keeps it; the rest leave Qt's guessing.
            auto *label = qobject_cast<QLabel *>(watched);
            if (label && label->textFormat() == Qt::AutoText) label->setTextFormat(Qt::PlainText);
        } else if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            const QString tip = widget->toolTip();
            if (tip.isEmpty()) return false;
            const auto *help = static_cast<QHelpEvent *>(event);
            QToolTip::showText(help->globalPos(),
                               Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal), widget,
                               {}, widget->toolTipDuration());
            // Returning true stops Qt from showing its own tip for this event; an empty tip
            // returns false and Qt handles it as usual.
            return true;
        }
        return false;
    }
};

} // namespace

void installPlainTextDefault() {
    static PlainTextFilter *filter = nullptr;
    // The static pointer turns a second call into a no-op, and nothing is installed before an
    // application object exists; qApp owns the filter.
    if (filter || !qApp) return;
    filter = new PlainTextFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace platform
