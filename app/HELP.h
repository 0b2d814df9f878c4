#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: built at start-up, hidden for the whole run.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QPushButton* OKButton = nullptr;

private:
    void OKButtonClick();
};
