#pragma once

#include <QWidget>

// One resize handle of the selection: a small dark square with a light edge, seen on any
// background.
class IndicatorHandle : public QWidget {
public:
    explicit IndicatorHandle(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
