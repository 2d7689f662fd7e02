#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's name, version and instructions. Created hidden at start,
// shown modeless, hidden again by OK, Enter or its close box.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void FormCreate();
    void OKButtonClick();

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* OKButton = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void fitIntoScreen();
    void placeInScreen(const QRect& available, const QMargins& frame);
    bool m_scrolls = false;
    bool m_awaitingFrame = false;
};
