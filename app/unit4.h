#pragma once

#include <QWidget>

/// The window "Info Massenspektrograph".
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);
};

extern TForm4* Form4;
