// SPDX-License-Identifier: MIT
// Decrypt Text never calls garbage a text: plain text decrypted by mistake
// asks first, a cipher text cut short when copied is told so, and whatever
// is written at the user's word says in its first visible words when it
// does not read like text. Genuine cipher texts of notes, passwords and
// technical notes among them, decrypt quietly.
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <memory>

#include "cipher/text_cipher.h"
#include "real_notes.h"
#include "sample_texts.h"
#include "status_label.h"
#include "window_driver.h"
#include "wrong_inputs.h"

namespace {

const QString kNoText = "This result does not read like text.";

// The first note of each language that is at least this long, and the last.
QStringList notesOfEachLanguage(std::size_t shortest, std::size_t longest) {
    QStringList notes;
    for (const samples::Language language : samples::kLanguages) {
        for (const samples::RealNote& note : samples::realNotes()) {
            if (note.language == language && note.text.size() >= shortest &&
                note.text.size() <= longest) {
                notes << toQString(note.text);
                break;
            }
        }
    }
    return notes;
}

}  // namespace

class JudgedDecryptionTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { driver = std::make_unique<WindowDriver>(); }
    void cleanup() { driver.reset(); }

    void plainTextDecryptedByMistakeAsksFirst_data();
    void plainTextDecryptedByMistakeAsksFirst();
    void decryptAnywaySaysTheResultDoesNotReadLikeText_data();
    void decryptAnywaySaysTheResultDoesNotReadLikeText();
    void genuineCipherTextsDecryptQuietly_data();
    void genuineCipherTextsDecryptQuietly();
    void cipherTextCutShortIsToldSo_data();
    void cipherTextCutShortIsToldSo();

  private:
    // The start of the note that the line below the text shows.
    QString visibleNote() const {
        return driver->window().findChild<StatusLabel*>("lblStatus")->shown();
    }

    std::unique_ptr<WindowDriver> driver;
    const cipher::TextCipher cipher;
};

void JudgedDecryptionTest::plainTextDecryptedByMistakeAsksFirst_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    const QStringList sentences = {
        "Please call the plumber about the kitchen tap before Friday.",
        QString::fromUtf8("N\u2019oublie pas d\u2019acheter du pain et du fromage."),
        QString::fromUtf8("Morgen um 8 Uhr: Zahnarzt, danach Einkaufen f\u00FCr die Party."),
    };
    for (const QString& text : sentences + notesOfEachLanguage(40, 400)) {
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Escape)}) {
            QTest::addRow("%s, %.24s", key == Qt::Key_Return ? "Return" : "Escape",
                          qPrintable(text))
                << text << key;
        }
    }
}

// Return and Escape keep the text exactly, its history too.
void JudgedDecryptionTest::plainTextDecryptedByMistakeAsksFirst() {
    QFETCH(QString, text);
    QFETCH(int, key);
    driver->paste(text);
    const QString before = driver->rawText();
    const int undoSteps = driver->note()->document()->availableUndoSteps();
    driver->answerNextMessage(static_cast<Qt::Key>(key));
    driver->press(Qt::Key_D);

    QVERIFY(driver->lastMessage().shown);
    QVERIFY2(driver->lastMessage().text.startsWith(
                 "This looks like an ordinary text, not a cipher text"),
             qPrintable(driver->lastMessage().text));
    QVERIFY2(driver->lastMessage().text.contains("Encrypt Text (Ctrl+E) may be what you meant."),
             qPrintable(driver->lastMessage().text));
    QCOMPARE(driver->lastMessage().buttons, QStringList({"Decrypt &Anyway", "&Keep the Text"}));
    QCOMPARE(driver->rawText(), before);
    QCOMPARE(driver->note()->document()->availableUndoSteps(), undoSteps);
}

void JudgedDecryptionTest::decryptAnywaySaysTheResultDoesNotReadLikeText_data() {
    QTest::addColumn<QString>("text");
    for (const QString& text : notesOfEachLanguage(40, 400)) {
        QTest::addRow("%.30s", qPrintable(text)) << text;
    }
    // Long enough that the note fills both lines.
    QTest::newRow("long") << QString("Remember the milk, the eggs and the bread.\n").repeated(30);
}

void JudgedDecryptionTest::decryptAnywaySaysTheResultDoesNotReadLikeText() {
    QFETCH(QString, text);
    driver->paste(text);
    const QString before = driver->note()->toPlainText();
    driver->answerNextMessage(Qt::Key_A, Qt::AltModifier);
    driver->press(Qt::Key_D);

    QVERIFY(driver->lastMessage().shown);
    QCOMPARE(readNote(*driver->note()),
             samples::decryptedAnyway(cipher, samples::withLineBreaks(text.toStdU32String())));
    QVERIFY2(driver->status().startsWith(kNoText + " Decrypted at your word"),
             qPrintable(driver->status()));
    QVERIFY2(driver->status().endsWith("Ctrl+Z brings back what was there."),
             qPrintable(driver->status()));
    driver->settle();
    QVERIFY2(visibleNote().startsWith(kNoText), qPrintable(visibleNote()));
    driver->press(Qt::Key_Z);
    QCOMPARE(driver->note()->toPlainText(), before);
}

void JudgedDecryptionTest::genuineCipherTextsDecryptQuietly_data() {
    QTest::addColumn<QString>("note");
    QTest::newRow("a list") << "Milk\nEggs\nBread\nButter\nTea\n";
    QTest::newRow("codes of digits") << "PIN 4711, door 0815#, locker 23, bike lock 9-0-4-2";
    QTest::newRow("an address") << QString::fromUtf8(
        "Familie M\u00FCller\nHauptstra\u00DFe 12\n80331 M\u00FCnchen");
    QTest::newRow("a phone list") << "Anna\t0171 234567\nBen\t0172 765432";
    QTest::newRow("a password") << "PW: Xk9mLq2Z!";
    QTest::newRow("an API key") << "OpenAI key: sk-proj-M2bkGwZIVLDsYwwPTi7Ulu9eazcnoynKiCwb5Xis";
    QTest::newRow("an access token") << "ghp_16C7e42F292c6912E7710c838347Ae178B4a";
    QTest::newRow("a one-time-password address")
        << "otpauth://totp/GitHub:anna@example.com?secret=JBSWY3DPEHPK3PXP&issuer=GitHub";
    QTest::newRow("a licence key") << "Licence: 7HYEL-SPZTJ-TK2JN-DOUY8-4CY3L";
    QTest::newRow("recovery codes")
        << "Recovery codes:\n4kq2-8zt1\nb7xp-0m3c\n9dfr-2hw6\nq1lv-6ye8";
    QTest::newRow("format strings") << "Hello %s, you have %d new messages {0}";
    QTest::newRow("markup") << "<p>Hello <b>Anna</b>, see <a href=\"/x\">this</a>.</p>";
    for (const QString& note : notesOfEachLanguage(12, 4000)) {
        QTest::addRow("%.30s", qPrintable(note)) << note;
    }
}

void JudgedDecryptionTest::genuineCipherTextsDecryptQuietly() {
    QFETCH(QString, note);
    const std::u32string typed = samples::withLineBreaks(note.toStdU32String());
    driver->paste(toQString(samples::cipherTextOf(cipher, typed)));
    driver->answerNextMessage(Qt::Key_Escape);
    driver->press(Qt::Key_D);

    QVERIFY2(!driver->lastMessage().shown, qPrintable(driver->lastMessage().text));
    QCOMPARE(readNote(*driver->note()), typed);
    QVERIFY2(driver->status().startsWith("Decrypted"), qPrintable(driver->status()));
    QVERIFY2(!driver->status().contains("does not read like text"), qPrintable(driver->status()));
}

void JudgedDecryptionTest::cipherTextCutShortIsToldSo_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("atStart");
    QTest::addColumn<int>("atEnd");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("missing");
    const QString note = "Dentist on Tuesday at 10:30, bring the insurance card.";
    const QString lastOne = "its last character seems to be missing";
    QTest::newRow("Return") << note << 0 << 1 << int(Qt::Key_Return) << lastOne;
    QTest::newRow("Escape") << note << 0 << 1 << int(Qt::Key_Escape) << lastOne;
    QTest::newRow("a password") << "WLAN-Passwort: Xk9#mQ2!pL, Gast: Sommer2024" << 0 << 1
                                << int(Qt::Key_Escape) << lastOne;
    QTest::newRow("two at the start")
        << note << 2 << 0 << int(Qt::Key_Escape) << "its first 2 characters seem to be missing";
}

// A cipher text that lost characters when copied asks first, says what
// happened and how many characters seem to be missing, and keeps the text
// on Return and Escape.
void JudgedDecryptionTest::cipherTextCutShortIsToldSo() {
    QFETCH(QString, note);
    QFETCH(int, atStart);
    QFETCH(int, atEnd);
    QFETCH(int, key);
    QFETCH(QString, missing);
    const std::u32string cipherText = samples::cipherTextOf(cipher, note.toStdU32String());
    const auto kept = cipherText.size() - static_cast<std::size_t>(atStart + atEnd);
    driver->paste(toQString(cipherText.substr(static_cast<std::size_t>(atStart), kept)));
    const QString before = driver->rawText();
    driver->answerNextMessage(static_cast<Qt::Key>(key));
    driver->press(Qt::Key_D);

    QVERIFY(driver->lastMessage().shown);
    QVERIFY2(driver->lastMessage().text.startsWith(
                 "This looks like a cipher text cut short when it was copied (" + missing +
                 "): copy it again whole."),
             qPrintable(driver->lastMessage().text));
    QCOMPARE(driver->lastMessage().buttons, QStringList({"Decrypt &Anyway", "&Keep the Text"}));
    QCOMPARE(driver->rawText(), before);
}

QTEST_MAIN(JudgedDecryptionTest)
#include "judged_decryption_test.moc"
