// SPDX-FileCopyrightText: 2026 The Tavimor-Quersolt developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The window's title bar where the toolkit would otherwise draw its own: on
// Wayland, whose compositors may leave decorations to the program, and whose
// toolkit decoration always offers maximise and minimise buttons. This one
// offers what the device's dialog frame has: the caption and a close box. A
// press elsewhere on it moves the window, as dragging a title bar does.
class TitleStrip : public QWidget {
    Q_OBJECT

public:
    // Height in unscaled pixels.
    static constexpr int Height = 24;

    TitleStrip(const QString& caption, int scale, QWidget* parent);

    // Shows the window's title as it now stands.
    void SetCaption(const QString& caption);

    // Where the close box sits, in the strip's pixels.
    QRect CloseBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    int scale_;
    bool closePressed_ = false;
};
