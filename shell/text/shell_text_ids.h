#pragma once
// Ids of the texts that the shell's own screens show (loading scene, quit confirmation, canned
// toasts). The composition looks them up with LocalizedTexts::Find; a test keeps them present in
// every language file.

#include <array>

namespace ly::shell_text_ids {

inline constexpr const char* kLoadingTitle = "loading.title";
inline constexpr const char* kLoadingTip = "loading.tip";
inline constexpr const char* kQuitTitle = "quit.title";
inline constexpr const char* kQuitMessage = "quit.message";
inline constexpr const char* kQuitConfirm = "quit.confirm";
inline constexpr const char* kQuitCancel = "quit.cancel";
inline constexpr const char* kToastRewardNotReady = "toast.reward_not_ready";
inline constexpr const char* kToastNoticeReset = "toast.notice_reset";

inline constexpr std::array kAll{kLoadingTitle, kLoadingTip, kQuitTitle,           kQuitMessage,
                                 kQuitConfirm,  kQuitCancel, kToastRewardNotReady, kToastNoticeReset};

}  // namespace ly::shell_text_ids
