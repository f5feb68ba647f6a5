// Sleep and wake through a private D-Bus daemon with a stand-in login manager (on a thread of its
// own) that hands out delay locks and announces PrepareForSleep; and a machine without a bus.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngProgram.h"
#include "Engine/ALL/EngWindow.h"
#include "Engine/LNX/EngPowerEvents_LNX.h"
#include "tests/support/GLTestWindow.h"

namespace
{
bool LogHas(const std::string& text)
{
  // This searches every message now in the debug log for the text.
  for (int i = 0; i < DebugGetNumMessages(); i++)
    if (std::string(DebugGetMessage(i)->text).find(text) != std::string::npos)
      return true;
  return false;
}

// A dbus-daemon of the test's own, ended by its process id.
struct PrivateBus
{
  pid_t pid = -1;
  std::string address;

  // Start runs dbus-daemon with its standard output on a pipe and takes the first line, the
  // address printed by --print-address=1. It returns false if the pipe fails or no address
  // arrives.
  bool Start()
  {
    int out[2];
    if (pipe(out) != 0)
      return false;
    pid = fork();
    if (pid == 0)
    {
      dup2(out[1], 1);
      close(out[0]);
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1",
             (char*)nullptr);
      // If exec fails, the child ends with _exit, which runs no atexit handlers and flushes no
      // stdio buffers copied from the test process.
      _exit(127);
    }
    // The parent closes its copy of the write end, so the read loop sees end of file if the child
    // exits without printing.
    close(out[1]);
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n')
      address += c;
    close(out[0]);
    return !address.empty();
  }
  ~PrivateBus()
  {
    // The daemon is ended with SIGTERM, then reaped with waitpid so no zombie is left.
    if (pid > 0)
    {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
};

// The stand-in login manager.
const char* login1_xml =
    "<node><interface name='org.freedesktop.login1.Manager'>"
    "<method name='Inhibit'><arg type='s' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='h' direction='out'/></method>"
    "<signal name='PrepareForSleep'><arg type='b'/></signal></interface></node>";

struct LoginManager
{
  GDBusConnection* bus = nullptr;
  GMainContext* context = nullptr;
  GMainLoop* loop = nullptr;
  std::thread thread;
  std::atomic<int> inhibits{0};
  std::atomic<int> lock_read_end{-1};  // open while the program holds the delay lock
  std::string what, mode;

  static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                     GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data)
  {
    LoginManager* self = (LoginManager*)data;
    // Only Inhibit is answered; any other call gets no reply from here.
    if (g_strcmp0(method, "Inhibit") != 0)
      return;
    const gchar *what, *who, *why, *mode;
    g_variant_get(parameters, "(&s&s&s&s)", &what, &who, &why, &mode);
    self->what = what;
    self->mode = mode;
    // The delay lock is a pipe. Its write end goes out with the reply and is closed here, and its
    // read end is kept non-blocking for LockReleased.
    int fds[2];
    if (pipe(fds) != 0)
      return;
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    GUnixFDList* list = g_unix_fd_list_new();
    g_unix_fd_list_append(list, fds[1], nullptr);
    close(fds[1]);
    self->lock_read_end = fds[0];
    self->inhibits++;
    // Handle 0 indexes the first descriptor in the list, which is the one just appended.
    g_dbus_method_invocation_return_value_with_unix_fd_list(invocation, g_variant_new("(h)", 0), list);
    g_object_unref(list);
  }

  bool Start(const std::string& address)
  {
    context = g_main_context_new();
    // The context is the thread default while connecting and registering. GDBus then dispatches
    // the object's method calls in that context, which the thread later runs.
    g_main_context_push_thread_default(context);
    bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        (GDBusConnectionFlags)(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                               G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    bool ok = bus != nullptr;
    if (ok)
    {
      GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(login1_xml, nullptr);
      static const GDBusInterfaceVTable vtable = {OnCall, nullptr, nullptr, {}};
      ok = g_dbus_connection_register_object(bus, "/org/freedesktop/login1", node->interfaces[0], &vtable, this,
                                             nullptr, nullptr) != 0;
      g_dbus_node_info_unref(node);
      // This claims the name org.freedesktop.login1 on the private bus, so calls the program makes
      // to that name reach the registered object.
      GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                    "org.freedesktop.DBus", "RequestName",
                                                    g_variant_new("(su)", "org.freedesktop.login1", 4u),
                                                    G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr,
                                                    nullptr);
      ok = ok && reply;
      if (reply)
        g_variant_unref(reply);
    }
    g_main_context_pop_thread_default(context);
    loop = g_main_loop_new(context, FALSE);
    // The thread is started even when setup failed, so the destructor's quit and join always find
    // a running loop.
    thread = std::thread([this] {
      g_main_context_push_thread_default(context);
      g_main_loop_run(loop);
      g_main_context_pop_thread_default(context);
    });
    return ok;
  }
  void Announce(bool sleeping)
  {
    g_dbus_connection_emit_signal(bus, nullptr, "/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                  "PrepareForSleep", g_variant_new("(b)", sleeping ? TRUE : FALSE), nullptr);
    // Flushing makes sure the signal has left before the test starts pumping for its effect.
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
  // True when every copy of the last delay lock has been closed.
  bool LockReleased()
  {
    char c;
    // On the non-blocking read end, read returns 0 (end of file) only once no write end is open
    // anywhere. While the program still holds the lock, it fails with -1.
    return read(lock_read_end, &c, 1) == 0;
  }
  ~LoginManager()
  {
    if (loop)
    {
      // The loop is stopped and joined before the bus is closed, so no OnCall can run during
      // teardown.
      g_main_loop_quit(loop);
      thread.join();
      g_main_loop_unref(loop);
    }
    if (bus)
    {
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
    if (context)
      g_main_context_unref(context);
  }
};

class SleepyProgram : public EngProgram
{
public:
  // These count each callback, so the test can check that a repeated announcement changes nothing.
  int sleeps = 0, wakes = 0, destroyed = 0, created = 0;
  void ComputerSleepingCB(char sleeping) override { (sleeping ? sleeps : wakes)++; }
  void DestroyGraphicsObjectsCB() override { destroyed++; }
  char CreateGraphicsObjectsCB() override
  {
    created++;
    return 1;
  }
};

// Pumps the window's events (which serve the notifications) until done() or two seconds pass.
template <typename Done>
bool PumpUntil(Done done)
{
  // 200 rounds of 0.01 s give the two-second limit.
  for (int i = 0; i < 200 && !done(); i++)
    GLTestWindow::PumpEvents(0.01);
  return done();
}

TEST(EngPowerEventsTest, SleepAndWakeFromTheLoginManager)
{
  PrivateBus bus;
  ASSERT_TRUE(bus.Start());
  LoginManager login;
  ASSERT_TRUE(login.Start(bus.address));
  // This points the engine's system bus at the private daemon. It must happen before the window
  // opens, because opening the window registers for notifications.
  setenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address.c_str(), 1);
  DebugClearLog(0);

  SleepyProgram program;
  ASSERT_TRUE(GLTestWindow::Open(320, 240, &program));  // registers with the window
  ASSERT_EQ(EngPowerEventsIsRegistered_LNX(), 1);
  // Registering took exactly one delay lock for "sleep", and its write end is still open.
  EXPECT_EQ(login.inhibits.load(), 1);
  EXPECT_EQ(login.what, "sleep");
  EXPECT_EQ(login.mode, "delay");
  EXPECT_TRUE(EngPowerEventsHoldsInhibitor_LNX());
  EXPECT_FALSE(login.LockReleased());
  int created_before = program.created;

  login.Announce(true);
  // On PrepareForSleep(true), the program is told it is sleeping, its graphics are destroyed once,
  // and the lock is released.
  ASSERT_TRUE(PumpUntil([&] { return program.sleeps == 1; }));
  EXPECT_EQ(program.destroyed, 1);  // graphics torn down before the lock is let go
  EXPECT_TRUE(program.IsComputerSleeping());
  EXPECT_TRUE(login.LockReleased());
  EXPECT_FALSE(EngPowerEventsHoldsInhibitor_LNX());

  login.Announce(true);  // twice: nothing is torn down again
  ASSERT_TRUE(PumpUntil([] { return LogHas("System already sleeping."); }));
  EXPECT_EQ(program.destroyed, 1);

  // On waking, graphics are created again and a fresh lock is taken, bringing inhibits to 2.
  login.Announce(false);
  ASSERT_TRUE(PumpUntil([&] { return program.wakes == 1; }));
  EXPECT_FALSE(program.IsComputerSleeping());
  EXPECT_EQ(program.created, created_before + 1);
  EXPECT_EQ(login.inhibits.load(), 2);  // ready to hold the next sleep back

  // A second wake announcement only logs; nothing is created again.
  login.Announce(false);
  ASSERT_TRUE(PumpUntil([] { return LogHas("System is not sleeping."); }));
  EXPECT_EQ(program.created, created_before + 1);

  // Closing the window deregisters and releases the lock taken on waking.
  GLTestWindow::Close();
  EXPECT_EQ(EngPowerEventsIsRegistered_LNX(), 0);
  EXPECT_TRUE(login.LockReleased());
}

TEST(EngPowerEventsTest, WithoutASystemBusTheProgramGoesOn)
{
  // A bus path that does not exist makes registration return 0 and log "No system bus".
  setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tarvo-bus", 1);
  DebugClearLog(0);
  EXPECT_EQ(EngPowerEventsRegisterForNotifications_LNX(), 0);
  EXPECT_TRUE(LogHas("No system bus"));
  EngPowerEventsDeregisterNotifications_LNX();  // quiet: there was nothing to register with
  EXPECT_FALSE(LogHas("Not registered."));
  // The callback while unregistered only logs, and a second deregister now logs "Not registered.".
  EngPowerEventsCB_LNX(ENG_POWER_MESSAGE_WILL_SLEEP);
  EXPECT_TRUE(LogHas("Not registered for notifications!"));
  EngPowerEventsDeregisterNotifications_LNX();
  EXPECT_TRUE(LogHas("Not registered."));
}
}  // namespace
