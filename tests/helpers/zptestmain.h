#pragma once

#include "tests/helpers/czpfakehome.h"

#include <QApplication>
#include <QTest>

#include <type_traits>

// main() of a widget test that runs in a fake home: as QTEST_MAIN, but the home, machine-wide
// folders included, is made before the application object, so that the toolkit's standard
// paths and settings stores and the tool itself only ever see the fake one. A test object that
// takes a CzpFakeHome is given the home; one that makes homes of its own for every test is made
// without it.
//
//   ZP_TEST_MAIN_IN_FAKE_HOME(tst_Sending)
//   ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(tst_Drafts, clearCreationMask, nullptr)
//
// The steps, either of them nullptr:
//   beforeApplication  process state that the toolkit or the tool reads once, such as the
//                      file-creation mask or the proxy variables; runs first of all
//   probe              a child started for a screen probe (zpscreenprobe.h) does its work here,
//                      once the application exists, and returns its exit code; -1 runs the
//                      tests
struct SzpTestMainSteps
{
    void (*beforeApplication)() = nullptr;
    int (*probe)() = nullptr;
};

template<typename TestObject>
int zpExecInFakeHome(int argc, char *argv[], const SzpTestMainSteps &steps = SzpTestMainSteps())
{
    if (steps.beforeApplication)
        steps.beforeApplication();
    // The machine-wide folders too: a reset run from the dialog deletes files in the editions'
    // shared database folder.
    CzpFakeHome home(CzpFakeHome::Folders::UserAndSystem);
    if (!home.isValid())
        return 1;

    QApplication application(argc, argv);
    if (steps.probe) {
        const int probed = steps.probe();
        if (probed >= 0)
            return probed;
    }

    if constexpr (std::is_constructible_v<TestObject, const CzpFakeHome &>) {
        TestObject test(home);
        return QTest::qExec(&test, argc, argv);
    } else {
        TestObject test;
        return QTest::qExec(&test, argc, argv);
    }
}

#define ZP_TEST_MAIN_IN_FAKE_HOME(TestObject)                                                      \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return zpExecInFakeHome<TestObject>(argc, argv);                                           \
    }

#define ZP_TEST_MAIN_IN_FAKE_HOME_WITH_STEPS(TestObject, beforeApplication, probe)                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        return zpExecInFakeHome<TestObject>(                                                       \
            argc, argv, SzpTestMainSteps{beforeApplication, probe});                               \
    }
