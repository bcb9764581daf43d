#pragma once

#include <cstdint>
#include <string>

#include "ui/PagePair.h"

// One shared object for the whole run. Its properties store the pointers they are given,
// without copying or owning them; callers on several threads order their accesses themselves.
class MySingletonClass : public platform::ViewController {
public:
    MySingletonClass();
    ~MySingletonClass() override;
    CUBORA_CLASS_NAME(MySingletonClass)

    // Creates the instance on the first call, under one lock; every call answers the same one.
    static MySingletonClass* sharedSingleton();

#define CUBORA_SINGLETON_PROPERTY(Type, name, Setter) \
    Type name() const { return name##_; }             \
    void Setter(Type value) { name##_ = value; }
    CUBORA_SINGLETON_PROPERTY(const std::string*, var1s, setVar1s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var2s, setVar2s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var3s, setVar3s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var4s, setVar4s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var5s, setVar5s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var6s, setVar6s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var7s, setVar7s)
    CUBORA_SINGLETON_PROPERTY(const std::string*, var8s, setVar8s)
    CUBORA_SINGLETON_PROPERTY(std::int32_t*, var9s, setVar9s)
    CUBORA_SINGLETON_PROPERTY(std::int32_t*, var10s, setVar10s)
    CUBORA_SINGLETON_PROPERTY(std::int32_t*, var11s, setVar11s)
#undef CUBORA_SINGLETON_PROPERTY

    // How many instances have been made in this process.
    static int instancesMade();

private:
    const std::string* var1s_;
    const std::string* var2s_;
    const std::string* var3s_;
    const std::string* var4s_;
    const std::string* var5s_;
    const std::string* var6s_;
    const std::string* var7s_;
    const std::string* var8s_;
    std::int32_t* var9s_;
    std::int32_t* var10s_;
    std::int32_t* var11s_;
};
