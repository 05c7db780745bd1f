/*
 * Drives the main window's moving texts: a billboard object that animates the special-days line
 * and is advanced from outside through advanceBillboard, and a scroll number attached to the speed
 * label with arrow widgets as its children. Each arrow step goes to stepSpeed, which scrolls the
 * number and then tells the label's window by name.
 */
#include "app/MainTextEffects.h"

#include "animation/cls_Billboard.h"
#include "app/SpinArrows.h"

#include <QLabel>

MainTextEffects::MainTextEffects() = default;

MainTextEffects::~MainTextEffects() {
    // The arrows belong to the label; they must not call back into a gone spinner.
    if (m_arrows) QObject::disconnect(m_arrows, &SpinArrows::stepped, nullptr, nullptr);
}

// Each successful call replaces any earlier billboard, which is destroyed on assignment; the line
// is registered before the text is set. Returns false and keeps the old billboard when there is no
// line.
bool MainTextEffects::startBillboard(QLabel *line, const QString &text) {
    if (!line) return false;
    m_billboard = std::make_unique<cls_Billboard>();
    m_billboard->of_Register(line);
    m_billboard->setDisplayText(text);
    return true;
}

// Does nothing before a start or after a stop.
void MainTextEffects::advanceBillboard() {
    if (m_billboard) m_billboard->of_Timer();
}

void MainTextEffects::stopBillboard() {
    m_billboard.reset();
}

void MainTextEffects::registerSpeedSpinner(QLabel *label, int minimum, int maximum, int step,
                                           int value) {
    // Deleting the old arrows first stops a second registration from stacking two spinners on the
    // labels.
    if (m_arrows) delete m_arrows;
    m_speedLabel = label;
    m_speed.of_Register(label, float(minimum), float(maximum), float(step));
    // The scroll number is registered even without a label, but then there is no text and there
    // are no arrows.
    if (!label) return;
    label->setText(QString::number(value));
    m_arrows = new SpinArrows(label);
    m_arrows->setObjectName(QStringLiteral("spn_Speed"));
    // The arrows are the connection's context, so the connection ends when they are destroyed.
    QObject::connect(m_arrows, &SpinArrows::stepped, m_arrows, [this](bool up) { stepSpeed(up); });
}

void MainTextEffects::stepSpeed(bool up) {
    // The QPointer is null once the label is destroyed, so late steps are dropped.
    if (!m_speedLabel) return;
    m_speed.of_Scroll(up);
    QWidget *window = m_speedLabel->window();
    // Only windows that declare of_SpeedChanged(int) are told; the speed sent is the label's text
    // read as a number after the scroll, so a label showing "12" sends 12.
    if (window->metaObject()->indexOfMethod("of_SpeedChanged(int)") >= 0)
        QMetaObject::invokeMethod(window, "of_SpeedChanged",
                                  Q_ARG(int, m_speedLabel->text().toInt()));
}
