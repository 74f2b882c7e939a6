// "Bild speichern …" as a student with a nearly full USB stick meets it: the picture written
// whole or not at all, an earlier picture kept byte for byte on every failure, one message
// with the system's reason, no temporary file left; ".png" added to a bare name; another
// extension and a name too long reported, in the menu's path and in the save dialog itself.

#define QTEST_QPA_MOUSE_HANDLING

#include "platetest.h"

#include "picturefiledialog.h"
#include "resultsmenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Reads the whole file, or gives an empty array when it cannot be opened, so a missing file
// compares unequal to the earlier picture instead of stopping the test.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// An earlier picture's bytes: distinct from any picture the program makes.
QByteArray earlierPicture() {
    // Byte i is (i * 13 + 5) mod 251, so byte 0 is 5 and byte 20 is 265 - 251 = 14; the same call
    // always yields the same 3011 bytes, which lets the test compare a kept file against a fresh
    // call.
    QByteArray bytes(3011, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 13 + 5) % 251);
    return bytes;
}

// The fixture makes the results menu's save dialog return `answer` and routes its messages into
// `warnings`, so a test sets `answer`, calls save() and then reads `warnings` and the folder.
class SavePicture : public PlateTest {
protected:
    void SetUp() override {
        PlateTest::SetUp();
        menu = Form1->findChild<ResultsMenu*>();
        ASSERT_NE(menu, nullptr);
        // The folder must exist before its permissions are widened and files are written into it.
        ASSERT_TRUE(dir.isValid());
        // Reachable by the unprivileged user the permission cases become.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::WriteOther | QFileDevice::ExeOther);
        // Both setters return the hook they replace; TearDown puts these back so later tests see
        // the program's own dialog and message box.
        previousAsker = ResultsMenu::setSaveFileAsker(
            [this](QWidget*, const QString&, const QString&, const QString&) { return answer; });
        previousWarner = ResultsMenu::setWarner(
            [this](QWidget*, const QString&, const QString& text) { warnings << text; });
        QTest::mouseClick(Form1->BitBtn4, Qt::LeftButton); // a neon run: marks on the plate
    }
    void TearDown() override {
        ResultsMenu::setSaveFileAsker(previousAsker);
        ResultsMenu::setWarner(previousWarner);
        PlateTest::TearDown();
    }

    // Triggers each action whose text is exactly "Bild speichern …"; with no such entry nothing is
    // saved and `warnings` stays empty.
    void save() {
        for (QAction* action : menu->menu()->actions())
            if (action->text() == QStringLiteral("Bild speichern …"))
                action->trigger();
    }

    /// The file names in the folder.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    /// Whether a saved file shows the menu's picture pixel for pixel.
    bool showsThePicture(const QString& path) const {
        // Both images go to RGB32 so that only the pixels count, not the format the file was
        // stored in; an unreadable file gives a null image and false.
        const QImage saved(path);
        return !saved.isNull() && saved.convertToFormat(QImage::Format_RGB32) ==
                                      menu->picture().convertToFormat(QImage::Format_RGB32);
    }

    ResultsMenu* menu = nullptr;
    QTemporaryDir dir;
    // The path the save dialog answers with; set before each save().
    QString answer;
    QStringList warnings;

private:
    ResultsMenu::SaveFileAsker previousAsker;
    ResultsMenu::Warner previousWarner;
};

// What lies at the path before the save: nothing, a written earlier picture, or that picture with
// its write permission removed.
enum class Target { NewFile, ExistingFile, ReadOnlyFile };
// FileSizeLimit lowers the process's RLIMIT_FSIZE to 1000 bytes during the save, so writing past
// that size fails.
enum class Room { Enough, FileSizeLimit };

struct SaveCase {
    const char* name;
    Target target;
    Room room;
    /// A part of the one message; empty where the picture is saved.
    const char* reason;
};

class SavePictureCase : public SavePicture, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SavePictureCase, WritesThePictureWholeOrKeepsTheOldFileAndSaysWhy) {
    // Every case saves to the same name, vorhanden.png, inside the fresh temporary folder.
    const SaveCase& c = GetParam();
    answer = dir.filePath(QStringLiteral("vorhanden.png"));
    const bool existed = c.target != Target::NewFile;
    if (existed) {
        QFile old(answer);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(earlierPicture()), earlierPicture().size());
        old.close();
    }
    if (c.target == Target::ReadOnlyFile) {
        // Only read permissions remain, for owner and others, so opening the file for writing
        // fails for any user but root.
        ASSERT_TRUE(QFile::setPermissions(answer, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    }

    // Root may write any file: the write-protected case runs as the user nobody.
    const bool asNobody = c.target == Target::ReadOnlyFile && ::geteuid() == 0;
    // The group is changed before the user, because once the effective user is no longer root the
    // process may not set its group; restoring runs in the reverse order for the same reason.
    if (asNobody && (::setegid(65534) != 0 || ::seteuid(65534) != 0))
        GTEST_SKIP() << "as root this case needs the user nobody";
    // The old limit is kept and the hard maximum is left as it was, so the soft limit can be
    // raised back right after the save.
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    if (c.room == Room::FileSizeLimit) {
        const rlimit limit{1000, before.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    save();
    ::setrlimit(RLIMIT_FSIZE, &before);
    if (asNobody) {
        ASSERT_EQ(::seteuid(0), 0);
        ASSERT_EQ(::setegid(0), 0);
    }

    // An empty reason marks the cases expected to save.
    if (*c.reason == '\0') {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        EXPECT_TRUE(showsThePicture(answer));
    } else {
        ASSERT_EQ(warnings.size(), 1);
        // The message opens with a fixed heading line, then the path, then a blank line, e.g.
        // "…gespeichert:\n/tmp/…/vorhanden.png\n\n", before the reason.
        EXPECT_TRUE(warnings[0].startsWith(
            QStringLiteral("Das Bild wurde nicht gespeichert:\n%1\n\n").arg(answer)))
            << warnings[0].toStdString();
        // A count of exactly one also catches a reason repeated within the same message.
        EXPECT_EQ(warnings[0].count(QString::fromUtf8(c.reason)), 1) << warnings[0].toStdString();
        // With an earlier file the failure must leave it byte for byte and the message must say so
        // once.
        if (existed) {
            EXPECT_EQ(contentOf(answer), earlierPicture());
            EXPECT_EQ(warnings[0].count(QStringLiteral("Die vorhandene Datei ist unverändert.")),
                      1);
        }
    }
    // No temporary file is left beside it.
    EXPECT_EQ(files(), existed || *c.reason == '\0' ? QStringList(QStringLiteral("vorhanden.png"))
                                                    : QStringList());
}

// The two read-only rows expect the permission reason even under the size limit, since the file
// cannot be opened before any byte is written; each row's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavePictureCase,
    ::testing::Values(
        SaveCase{"NewFile_EnoughRoom", Target::NewFile, Room::Enough, ""},
        SaveCase{"NewFile_FileSizeLimit", Target::NewFile, Room::FileSizeLimit,
                 "Die Datei wäre größer, als der Datenträger oder das System erlaubt."},
        SaveCase{"ExistingFile_EnoughRoom", Target::ExistingFile, Room::Enough, ""},
        SaveCase{"ExistingFile_FileSizeLimit", Target::ExistingFile, Room::FileSizeLimit,
                 "Die Datei wäre größer, als der Datenträger oder das System erlaubt."},
        SaveCase{"ReadOnlyFile_EnoughRoom", Target::ReadOnlyFile, Room::Enough,
                 "Die vorhandene Datei ist schreibgeschützt."},
        SaveCase{"ReadOnlyFile_FileSizeLimit", Target::ReadOnlyFile, Room::FileSizeLimit,
                 "Die vorhandene Datei ist schreibgeschützt."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The name

struct NameCase {
    const char* name;
    QString typed;
    /// The file written; empty where nothing may be written.
    QString written;
    /// A part of the message where the name is refused.
    const char* problem;
};

// 300 characters, beyond the 255-byte name limit of common file systems.
const QString tooLong = QString(300, QLatin1Char('n'));

class SavePictureName : public SavePicture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(SavePictureName, IsCompletedOrReported) {
    const NameCase& c = GetParam();
    // The typed name is relative, so it lands inside the temporary folder; on success the folder
    // must hold exactly the one completed name.
    answer = dir.filePath(c.typed);
    save();
    if (c.written.isEmpty()) {
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QString::fromUtf8(c.problem)))
            << warnings[0].toStdString();
        EXPECT_EQ(files(), QStringList());
    } else {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        EXPECT_EQ(files(), QStringList(c.written));
        EXPECT_TRUE(showsThePicture(dir.filePath(c.written)));
    }
}

// "Lauf 3.5" shows that ".5" is not taken as an extension: ".png" is appended, giving "Lauf
// 3.5.png".
INSTANTIATE_TEST_SUITE_P(
    Names, SavePictureName,
    ::testing::Values(
        NameCase{"Png", QStringLiteral("bild.png"), QStringLiteral("bild.png"), ""},
        NameCase{"NoExtension", QStringLiteral("bild"), QStringLiteral("bild.png"), ""},
        NameCase{"DecimalNumber", QStringLiteral("Lauf 3.5"), QStringLiteral("Lauf 3.5.png"), ""},
        NameCase{"Jpeg", QStringLiteral("bild.jpg"), QString(), "endet aber auf „.jpg“"},
        NameCase{"TooLong", tooLong, QString(), "Der Name ist zu lang"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// The save dialog itself

class SaveDialog : public SavePicture {
protected:
    void SetUp() override {
        SavePicture::SetUp();
        // The dialog starts on x.png in the folder and reports its refusals into the same
        // `warnings` list as the menu.
        dialog = std::make_unique<PictureFileDialog>(
            Form1, QStringLiteral("Bild speichern"), dir.filePath(QStringLiteral("x.png")),
            QStringLiteral("PNG-Bild (*.png)"),
            [this](QWidget*, const QString&, const QString& text) { warnings << text; });
        dialog->show();
        // Keys are sent only once the dialog is shown, so the name field can take focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // The name field is found by its object name; without it the typing helper cannot work, so
        // SetUp stops the test.
        nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameField, nullptr);
    }
    void TearDown() override {
        // The dialog goes first, while Form1, its parent, and the restored hooks are still in
        // place.
        dialog.reset();
        SavePicture::TearDown();
    }

    /// Types a name into the dialog's name field and presses Enter, as a person does.
    void type(const QString& name) {
        // Selecting all lets the typed name replace the prefilled x.png instead of being appended
        // to it.
        nameField->setFocus();
        nameField->selectAll();
        QTest::keyClicks(nameField, name);
        QTest::keyClick(nameField, Qt::Key_Return);
    }

    std::unique_ptr<PictureFileDialog> dialog;
    QLineEdit* nameField = nullptr;
};

TEST_F(SaveDialog, AddsPngToABareName) {
    type(QStringLiteral("bild"));
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Joining with '|' makes a second selected file show up in the comparison.
    EXPECT_EQ(dialog->selectedFiles().join(QLatin1Char('|')).toStdString(),
              dir.filePath(QStringLiteral("bild.png")).toStdString());
}

TEST_F(SaveDialog, StaysOpenWithAMessageForAnotherExtensionOrANameTooLong) {
    for (const auto& [typed, problem] :
         {std::pair{QStringLiteral("bild.jpg"), "endet aber auf „.jpg“"},
          std::pair{tooLong, "Der Name ist zu lang"}}) {
        // Cleared on each pass so that one message refers to this name alone.
        warnings.clear();
        type(typed);
        ASSERT_EQ(warnings.size(), 1) << typed.toStdString();
        EXPECT_TRUE(warnings[0].contains(QString::fromUtf8(problem))) << warnings[0].toStdString();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
    }
}

TEST_F(SaveDialog, AsksBeforeReplacingTheFileTheCompletedNameNames) {
    QFile existing(dir.filePath(QStringLiteral("bild.png")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    // The question comes up as a modal box; answer "No" when it shows.
    QString question;
    // The question box runs its own event loop, so type() does not return until it closes; the
    // timer still fires inside that loop every 20 ms and answers the box.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        question = box->text();
        // "No" keeps the existing file and must leave the dialog open and not accepted.
        box->button(QMessageBox::No)->click();
    });
    poll.start(20);
    type(QStringLiteral("bild"));
    // Stopped so that no later modal box is answered by this timer.
    poll.stop();
    EXPECT_TRUE(question.contains(QStringLiteral("bild.png"))) << question.toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

} // namespace
