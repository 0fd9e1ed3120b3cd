// The 3-D controls of the windows: panels with captions, check boxes, option
// buttons, picture toggle buttons and spin arrows. Drawn here so that every
// program looks the same whatever the desktop style.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace marrowby {

// A panel with a bevel and an optional caption; a "\r" in the caption breaks the line.
class Panel3D : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Inset };

    explicit Panel3D(QWidget* parent = nullptr, const QString& caption = {});

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setAlignment(Qt::Alignment alignment);
    void setBevelOuter(Bevel bevel);
    void setBevelInner(Bevel bevel);
    void setBevelWidth(int pixels);
    void setBackground(const QColor& color);
    void setTextColor(const QColor& color);
    // Space in pixels between the bevel and the caption.
    void setCaptionMargin(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignCenter;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int margin_ = 4;
    QColor background_;
    QColor text_ = Qt::black;
};

// The text as a panel shows it: carriage returns become line breaks.
QString panelLines(const QString& caption);

// A check box whose box is drawn sunk into the surface it stands on.
class Check3D : public QAbstractButton {
    Q_OBJECT

public:
    explicit Check3D(const QString& caption, QWidget* parent = nullptr);

    // -1 checked, 0 not checked; any setting other than 0 shows checked.
    int16_t flag() const { return isChecked() ? int16_t(-1) : int16_t(0); }
    void setFlag(int16_t value) { setChecked(value != 0); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One of a group of option buttons; checking one clears the others of the same parent.
class Option3D : public QAbstractButton {
    Q_OBJECT

public:
    explicit Option3D(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A picture button that stays down while checked; a click toggles it.
class Ribbon3D : public QAbstractButton {
    Q_OBJECT

public:
    explicit Ribbon3D(QWidget* parent = nullptr);
    void setPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// Up and down arrows, one above the other. A press gives one SpinUp or SpinDown;
// holding the button repeats it, one signal per step.
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

signals:
    void SpinUp();
    void SpinDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None, Up, Down };
    void step();

    Arrow pressed_ = Arrow::None;
    QTimer repeat_;
};

// The bevel of a 3-D surface: light on the top and left, dark on the bottom and right
// when raised, the other way round when sunk.
void drawBevel(class QPainter& painter, QRect rect, bool raised, int width);

} // namespace marrowby
