#pragma once

// The developer tools exist in debug builds alone: a release compiles none of this folder, and these calls are empty.
namespace brackwold {

class Container;

#if BRACKWOLD_DEBUG
void InstallRootCheats(Container& container);
void InstallSavegameCheats(Container& container);
void InstallMainScreenCheats(Container& container);
void InstallGameplayCheats(Container& container);
#else
inline void InstallRootCheats(Container&) {}
inline void InstallSavegameCheats(Container&) {}
inline void InstallMainScreenCheats(Container&) {}
inline void InstallGameplayCheats(Container&) {}
#endif

} // namespace brackwold
