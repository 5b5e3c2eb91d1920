/*
 * Keeps delayed notifications in a map by id and hands each one to an external program when its
 * timer fires. The timer callback only queues work through the EventManager; the queued part
 * checks that the entry is still the current one, removes it and calls Present. Present looks up
 * the program and starts it in a detached process.
 */
#include "online/services/LocalNotifications.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "app/EventManager.h"
#include "foundation/Log.h"

namespace CorvaneNet::Network {

using Orvo::Log;

namespace {

bool Executable(const std::string& path)
{
    struct stat st {};
    // Directories can pass the X_OK test too, so the regular file check is needed.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

LocalNotifications::~LocalNotifications()
{
    *m_Alive = false;
    m_Pending.clear();  // stops every timer
}

std::string LocalNotifications::NotifierProgram()
{
    const char* custom = std::getenv("SOLWEND_NOTIFIER");
    std::string program = custom && *custom ? custom : "notify-send";
    // A name with a slash is taken as a path and is not searched for in PATH.
    if (program.find('/') != std::string::npos) return Executable(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        auto end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && Executable(dir + "/" + program)) return dir + "/" + program;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

bool LocalNotifications::Present(const std::string& title, const std::string& body)
{
    std::string program = NotifierProgram();
    if (program.empty()) {
        Log::Info("Notification (no desktop notifier): " + title);
        return false;
    }
    // The texts are single argv entries: no shell ever reads them.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // Forking twice lets the middle process exit at once, so waitpid returns quickly and the
        // notifier, no longer our child, leaves no zombie here.
        if (fork() == 0) {
            std::string app = "--app-name=Solwend";
            char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(app.c_str()),
                            const_cast<char*>(title.c_str()), const_cast<char*>(body.c_str()), nullptr};
            execv(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void LocalNotifications::Schedule(int id, const std::string& title, const std::string& body, double delaySeconds)
{
    Cancel(id);
    auto pending = std::make_shared<Pending>();
    pending->Title = title;
    pending->Body = body;
    std::weak_ptr<bool> alive = m_Alive;
    // The callback lives in the timer that the entry owns; a shared pointer in it would keep the
    // entry alive through itself.
    std::weak_ptr<Pending> weak = pending;
    // A negative delay becomes 0 and fractions of a millisecond are cut: 1.5 seconds gives 1500.
    auto delay = std::chrono::milliseconds(static_cast<long long>(std::max(0.0, delaySeconds) * 1000.0));
    pending->Timer = std::make_unique<Utils::PoolTimer>(delay, [this, alive, weak, id] {
        Foundation::EventManager::QueueOnInstance([this, alive, weak, id] {
            auto entry = weak.lock();
            if (alive.expired() || !entry) return;
            auto it = m_Pending.find(id);
            // The id may have been rescheduled meanwhile, so the stored entry must be this very
            // one.
            if (it == m_Pending.end() || it->second != entry) return;
            std::string title = entry->Title, body = entry->Body;
            m_Pending.erase(it);  // stops its timer
            Present(title, body);
        });
    });
    pending->Timer->Start();
    m_Pending[id] = std::move(pending);
}

bool LocalNotifications::Cancel(int id)
{
    auto it = m_Pending.find(id);
    if (it == m_Pending.end()) return false;
    m_Pending.erase(it);
    return true;
}

}  // namespace CorvaneNet::Network
