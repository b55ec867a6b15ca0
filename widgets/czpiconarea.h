#pragma once

#include <QToolButton>

// A tool button used as a plain picture: no drops, no pressed look, no clicks.
class CzpIconArea final : public QToolButton
{
    Q_OBJECT

public:
    explicit CzpIconArea(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
