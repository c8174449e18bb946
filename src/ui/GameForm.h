#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <functional>

class QCloseEvent;

// A window of the game. Each exists as one shared instance (see SharedForm): created on first
// reference, when Form_Load runs, and destroyed by an explicit Unload. A close the program did
// not ask for (close box, task list, shutdown) reaches Form_QueryUnload as a player close.
class GameForm : public QWidget {
    Q_OBJECT
public:
    explicit GameForm(QWidget* parent = nullptr);

    virtual void Form_Load() {}
    // A player close. Set cancel to false to let the window close; by default the request is
    // ignored, so that no wait is left without its window.
    virtual void Form_QueryUnload(bool& cancel);

    // The window's back colour, painted behind its controls.
    void setBackColor(const QColor& color);

    // Client area and control placement in twips.
    void setClientSizeTwips(int widthTwips, int heightTwips);
    static void placeTwips(QWidget& control, int leftTwips, int topTwips, int widthTwips,
                           int heightTwips);
    // Outer geometry in twips (frame included), as the placement procedures use it.
    int leftTwips() const;
    int topTwips() const;
    int outerWidthTwips() const;
    int outerHeightTwips() const;
    void moveTwips(int leftTwips, int topTwips);

    // The placement procedures register how the window was placed. The window manager puts
    // its frame around a window only after it is shown, and may leave the client where it was
    // when it does; when the frame arrives, the placement runs again so that outer sizes count
    // the frame every time.
    void setPlacement(std::function<void()> place);

    // Called by SharedForm::Unload: the close that follows is the program's own.
    void beginProgramUnload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QMargins frameMargins() const;
    void placeAgainIfFramed();

    bool m_programUnload = false;
    std::function<void()> m_placement;
    QMargins m_placedFrame;
};

// Player close of a main window ends the program (its shutdown step stops the music).
[[noreturn]] void endOnPlayerClose();

// The one shared instance of window W.
template <class W> class SharedForm {
public:
    static W& get() {
        if (!s_instance) {
            s_instance = new W;
            s_instance->Form_Load();
        }
        return *s_instance;
    }
    static bool isLoaded() { return !s_instance.isNull(); }
    // Safe from inside the window's own handlers: the window is hidden now and deleted once
    // control is back in a wait loop; the next reference creates a fresh one.
    static void Unload() {
        W* window = s_instance.data();
        if (!window)
            return;
        s_instance = nullptr;
        window->beginProgramUnload();
        window->close();
        window->hide();
        window->deleteLater();
    }

private:
    static inline QPointer<W> s_instance;
};
