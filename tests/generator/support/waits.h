#pragma once
// How the generator's tests wait: each for the event it needs, processing
// events meanwhile. The deadline only keeps a test whose event never comes
// from hanging: far past what any load gives (a loaded machine has taken
// 30 s to show a window), it fails with a message naming the event.
#include <QByteArray>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <functional>

namespace brelto::generator_test {

constexpr int hang_guard_ms = 120000;

// Whether `happened` came true before the guard.
inline bool waited_for(const std::function<bool()>& happened) { return QTest::qWaitFor(happened, hang_guard_ms); }
inline bool waited_exposed(QWidget* window) { return QTest::qWaitForWindowExposed(window, hang_guard_ms); }
inline bool waited_active(QWidget* window) { return QTest::qWaitForWindowActive(window, hang_guard_ms); }
inline bool waited_finished(QProcess& process) { return process.waitForFinished(hang_guard_ms); }

// The failure message of a wait.
inline QByteArray never_came(const char* event) { return QByteArray("never came: ") + event; }

}  // namespace brelto::generator_test

// QVERIFY2 of a wait, its message naming the event.
#define WAIT_FOR(waited, event) QVERIFY2((waited), brelto::generator_test::never_came(event).constData())
// QTRY_COMPARE and QTRY_VERIFY with the guard: their failure shows what was compared.
#define TRY_COMPARE(actual, expected) QTRY_COMPARE_WITH_TIMEOUT(actual, expected, brelto::generator_test::hang_guard_ms)
#define TRY_VERIFY(condition) QTRY_VERIFY_WITH_TIMEOUT(condition, brelto::generator_test::hang_guard_ms)
