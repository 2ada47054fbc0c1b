/*
 * Reads and writes saved values by key through the application's store, applying each type's rule
 * on the way. Moments are built on the 64-bit kind: FileTime settles what the stored number means,
 * and both the date-time read and Since go through it. Each moment also joins a shared list, which
 * MeetTheClock walks.
 */
#include "Data/Saved.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Services/Store.h"
#include "Tools/Saturate.h"

namespace quintrel {

int Saved<int>::operator()() const {
    return std::clamp(App().GetStore().GetInt(Key, Default), Min.Value, Max.Value);
}

void Saved<int>::Set(int value) const {
    App().GetStore().SetInt(Key, std::clamp(value, Min.Value, Max.Value));
}

void Saved<int>::Add(int amount) const {
    // Set clamps the sum to the range: with Coin at 30, adding -50 gives -20, and 0 is written.
    Set(SaturatingAdd((*this)(), amount));
}

float Saved<float>::operator()() const {
    return App().GetStore().GetFloat(Key, Default);
}

void Saved<float>::Set(float value) const {
    App().GetStore().SetFloat(Key, value);
}

bool Saved<bool>::operator()() const {
    const int stored = App().GetStore().GetInt(Key, Default ? 1 : 0);
    // A stored 2 is true under NotZero and false under One.
    return Rule == TrueWhen::One ? stored == 1 : stored != 0;
}

void Saved<bool>::Set(bool value) const {
    App().GetStore().SetInt(Key, value ? 1 : 0);
}

std::string Saved<std::string>::operator()() const {
    return App().GetStore().GetText(Key, Default);
}

void Saved<std::string>::Set(std::string_view value) const {
    App().GetStore().SetText(Key, value);
}

std::int64_t Saved<std::int64_t>::operator()() const {
    return App().GetStore().GetInt64(Key, Default);
}

void Saved<std::int64_t>::Set(std::int64_t value) const {
    App().GetStore().SetText(Key, std::to_string(value));
}

namespace {

/// What the program declares, the same for every application that it makes: not the game's state. Made on
/// first use, so that moments made before anything else still find it.
std::vector<const Saved<DateTime>*>& AllMoments() {
    static std::vector<const Saved<DateTime>*> moments;
    return moments;
}

}  // namespace

Saved<DateTime>::Saved(std::string_view key, ZeroTime zero) : Key(key), Zero(zero) {
    AllMoments().push_back(this);
}

Saved<DateTime>::~Saved() {
    // The list is made inside the first moment's constructor, so at exit it outlives the static
    // moments and can still be searched here.
    std::erase(AllMoments(), this);
}

const std::vector<const Saved<DateTime>*>& Saved<DateTime>::All() {
    return AllMoments();
}

void Saved<DateTime>::MeetTheClock() {
    // The results are dropped: the reads are made for the write in FileTime.
    for (const Saved<DateTime>* moment : All()) static_cast<void>((*moment)());
}

std::optional<std::int64_t> Saved<DateTime>::FileTime() const {
    constexpr std::int64_t kNoFileTime = -1;
    const Clock& clock = App().GetClock();
    // An unset key gives -1, so that a stored 0 can be told from it.
    const std::int64_t stored = Saved<std::int64_t>{Key, kNoFileTime}();
    if (stored == 0 && Zero == ZeroTime::Unset) return std::nullopt;
    if (!clock.FromFileTime(stored))
        return Zero == ZeroTime::Fallback ? std::optional<std::int64_t>{0} : std::nullopt;
    const std::int64_t now = clock.FileTimeNow();
    if (stored <= now) return stored;
    // Without this write the moment would read as now at every later read, and a wait that counts
    // from it would never run down.
    Saved<std::int64_t>{Key}.Set(now);
    return now;
}

DateTime Saved<DateTime>::operator()() const {
    const std::optional<std::int64_t> fileTime = FileTime();
    // The dereference relies on FileTime returning only a number that the clock has converted, 0
    // or the present.
    return fileTime ? *App().GetClock().FromFileTime(*fileTime) : DateTime::Min();
}

void Saved<DateTime>::Set(DateTime value) const {
    Saved<std::int64_t>{Key}.Set(App().GetClock().ToFileTime(value));
}

TimeSpan Saved<DateTime>::Since() const {
    const Clock& clock = App().GetClock();
    const std::optional<std::int64_t> fileTime = FileTime();
    return fileTime ? clock.SinceFileTime(*fileTime) : clock.UtcNow() - DateTime::Min();
}

}  // namespace quintrel
