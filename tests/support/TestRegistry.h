#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Several test classes make one test program: each registers itself with BW_TEST and the
// shared main runs them all (or those named with -class Name).
namespace TestRegistry {
using Factory = std::function<std::unique_ptr<QObject>()>;
bool add(const char* name, Factory factory);
} // namespace TestRegistry

#define BW_TEST(Class)                                                                                                 \
    static const bool Class##_registered = TestRegistry::add(#Class, [] { return std::make_unique<Class>(); });
