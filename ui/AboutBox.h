#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The program's name, version and instructions. Made when first asked for,
// shown modeless, hidden again by OK, Enter or its close box. Its controls
// keep their object names (ProgramIcon, ProductName, Version, Label1-6,
// OKButton), by which the tests find them.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void showVersion();
    void fitIntoScreen();
    void placeInScreen(const QRect& available, const QMargins& frame);

    QLabel* m_icon = nullptr;
    QLabel* m_productName = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_bellText = nullptr;
    QLabel* m_volumeText = nullptr;
    QLabel* m_timerText = nullptr;
    QLabel* m_pauseText = nullptr;
    QPushButton* m_okButton = nullptr;
    bool m_scrolls = false;
    bool m_awaitingFrame = false;
};
