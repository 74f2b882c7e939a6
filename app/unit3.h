#pragma once

#include <QWidget>

/// The window "Info Ionenquelle".
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
