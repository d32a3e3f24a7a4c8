#pragma once
// File permissions do not stop root, and tests often run as root. A test of what happens when a
// file cannot be read runs the step that must meet the permission as the user "nobody" then: in
// a child process, with the files handed over to nobody for the time of the step.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace zelvo::testing {

inline constexpr uid_t kNobody = 65534;

inline void chownTree(const std::filesystem::path& tree, uid_t owner) {
    (void)::lchown(tree.c_str(), owner, owner);
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(tree, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        (void)::lchown(it->path().c_str(), owner, owner);
    }
}

// Runs `step` as an ordinary user: directly when the tests are not root, else in a child
// process as nobody with `tree` owned by nobody meanwhile. True when the step ran and raised no
// test failure.
template <class Step> bool asOrdinaryUser(const std::filesystem::path& tree, Step step) {
    if (::geteuid() != 0) {
        step();
        return !::testing::Test::HasFailure();
    }
    chownTree(tree, kNobody);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(3);
        }
        step();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    const bool waited = pid > 0 && ::waitpid(pid, &status, 0) == pid;
    chownTree(tree, 0);
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace zelvo::testing
