#pragma once

#include <QComboBox>

// Combo box that announces a left-button press and leaves the mouse wheel to its parent, so
// scrolling a form never changes the choice by accident.
class CzpComboBox final : public QComboBox
{
    Q_OBJECT

public:
    explicit CzpComboBox(QWidget *parent = nullptr);

Q_SIGNALS:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
