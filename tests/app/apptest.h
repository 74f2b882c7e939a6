#pragma once

// Shared fixture of the window tests: the five windows created fresh for each test, the
// error box recorded instead of shown, and the random stream seeded with a fixed value.

#include "errorguard.h"
#include "forms.h"
#include "randomstream.h"
#include "scenes.h"
#include "unit1.h"

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

/// Records the texts of error boxes instead of showing them.
class ErrorBoxRecorder {
public:
    ErrorBoxRecorder() {
        previous_ = ms::toolkit::setErrorReporter([this](const QString& t) { boxes.append(t); });
    }
    ~ErrorBoxRecorder() { ms::toolkit::setErrorReporter(previous_); }
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    QStringList boxes;

private:
    ms::toolkit::ErrorReporter previous_;
};

/// The five windows as the program creates them, with a fixed random seed.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        createForms();
        ms::randomStream().seed(12345);
    }
    void TearDown() override {
        destroyForms();
        QApplication::processEvents();
    }

    template <typename T> T* find(QWidget* window, const char* name) {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    ErrorBoxRecorder errors;
};
