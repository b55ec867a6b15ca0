#pragma once

#include <QtGlobal>

// Base of the tool's process-wide state objects. The one T lives in a function-local static:
// created on first use (thread-safe by the language), destroyed after main() has returned.
template<typename T>
class CzpSingleton
{
public:
    static T &instance()
    {
        static T object;
        return object;
    }

    virtual ~CzpSingleton() = 0;

protected:
    CzpSingleton() = default;

private:
    Q_DISABLE_COPY_MOVE(CzpSingleton)
};

template<typename T>
inline CzpSingleton<T>::~CzpSingleton() = default;
