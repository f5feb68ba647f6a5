// Sleep and wake from the login manager (org.freedesktop.login1) on the system bus, through GIO.
// The signal is dispatched on a context of our own, served by the main thread's event pump, so
// the program reacts between passes as with any other window event.
#include "Engine/LNX/EngPowerEvents_LNX.h"

#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <unistd.h>

#include "Engine/ALL/EngDebug.h"
#include "Engine/ALL/EngMainHooks.h"
#include "Engine/ALL/EngProgram.h"

#define LOGIN1_NAME "org.freedesktop.login1"
#define LOGIN1_PATH "/org/freedesktop/login1"
#define LOGIN1_MANAGER "org.freedesktop.login1.Manager"

// State shared by registration, the signal handler and deregistration. A successful registration
// sets power_bus, power_context and power_subscription together, and deregistration clears them
// together. power_inhibitor_fd is -1 whenever no delay lock is held.
static char power_registered = 0;
static char power_system_sleeping = 0;
static GMainContext* power_context = nullptr;
static GDBusConnection* power_bus = nullptr;
static guint power_subscription = 0;
static int power_inhibitor_fd = -1;
// Set when the last registration found no system bus: a machine without one is not an error.
static char power_no_bus = 0;

char EngPowerEventsIsRegistered_LNX()
{
  return power_registered;
}

char EngPowerEventsIsSystemSleeping_LNX()
{
  return power_system_sleeping;
}

char EngPowerEventsHoldsInhibitor_LNX()
{
  return power_inhibitor_fd >= 0;
}

// Closing the descriptor is what ends the delay lock. Resetting it to -1 makes a second call do
// nothing.
static void EngPowerReleaseInhibitor()
{
  if (power_inhibitor_fd >= 0)
  {
    close(power_inhibitor_fd);
    power_inhibitor_fd = -1;
  }
}

// A delay lock: the login manager waits (a few seconds at most) until it is closed.
static void EngPowerTakeInhibitor()
{
  // With no connection there is nothing to ask. A lock that is already held is kept, so its
  // descriptor is never overwritten and lost.
  if (!power_bus || power_inhibitor_fd >= 0)
    return;
  GUnixFDList* fds = nullptr;
  GError* error = nullptr;
  // The program's name is given as the holder of the lock; a null name is sent as an empty string.
  // The call blocks its caller for up to 2000 ms.
  const char* who = MainGetGameName();
  GVariant* reply = g_dbus_connection_call_with_unix_fd_list_sync(
      power_bus, LOGIN1_NAME, LOGIN1_PATH, LOGIN1_MANAGER, "Inhibit",
      g_variant_new("(ssss)", "sleep", who ? who : "", "Releasing graphics before sleep", "delay"),
      G_VARIANT_TYPE("(h)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &fds, nullptr, &error);
  // A refusal is logged as information only: the program then simply sleeps without any delay.
  if (!reply)
  {
    DebugInfoAlt(ENG_FUNC, "No sleep delay: %s", error ? error->message : "no reply");
    g_clear_error(&error);
    return;
  }
  // The reply holds an index into the attached descriptor list, not the descriptor itself.
  // g_unix_fd_list_get hands back a duplicate that this module owns and later closes.
  gint32 index = -1;
  g_variant_get(reply, "(h)", &index);
  if (fds)
    power_inhibitor_fd = g_unix_fd_list_get(fds, index, nullptr);
  g_variant_unref(reply);
  if (fds)
    g_object_unref(fds);
}

static void EngPowerOnSignal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                             GVariant* parameters, gpointer)
{
  // PrepareForSleep carries one boolean, true before sleep and false after wake. Any other payload
  // is ignored.
  if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)")))
    return;
  gboolean start = FALSE;
  g_variant_get(parameters, "(b)", &start);
  EngPowerEventsCB_LNX(start ? ENG_POWER_MESSAGE_WILL_SLEEP : ENG_POWER_MESSAGE_POWERED_ON);
}

char EngPowerEventsRegisterForNotifications_LNX()
{
  if (power_registered)
  {
    DebugErrorAlt(ENG_FUNC, "Already registered.");
    return 0;
  }
  GError* error = nullptr;
  gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
  GDBusConnection* bus = nullptr;
  if (address)
    bus = g_dbus_connection_new_for_address_sync(
        address, (GDBusConnectionFlags)(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
  g_free(address);
  if (!bus)
  {
    DebugInfoAlt(ENG_FUNC, "No system bus, sleep and wake are not followed: %s", error ? error->message : "");
    g_clear_error(&error);
    power_no_bus = 1;
    return 0;
  }
  // Keeps the process running if this bus connection is closed.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  power_no_bus = 0;
  power_bus = bus;
  // The connection is opened separately rather than shared, and the signal is subscribed while
  // power_context is the thread default. This ties the callback to that context, so it runs only
  // when EngPowerEventsServe_LNX iterates it on the main thread.
  power_context = g_main_context_new();
  g_main_context_push_thread_default(power_context);
  power_subscription = g_dbus_connection_signal_subscribe(power_bus, LOGIN1_NAME, LOGIN1_MANAGER, "PrepareForSleep",
                                                          LOGIN1_PATH, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                          EngPowerOnSignal, nullptr, nullptr);
  g_main_context_pop_thread_default(power_context);
  power_registered = 1;
  power_system_sleeping = 0;
  // The first lock is taken at once, so the very first sleep is already held back.
  EngPowerTakeInhibitor();
  return 1;
}

void EngPowerEventsDeregisterNotifications_LNX()
{
  if (!power_registered)
  {
    // After a registration that found no bus, one matching deregistration stays silent. The flag
    // is then cleared, so a later unmatched call is reported again.
    if (!power_no_bus)
      DebugErrorAlt(ENG_FUNC, "Not registered.");
    power_no_bus = 0;
    return;
  }
  // The order is: unsubscribe, drop the lock, close the bus, then drain the context before
  // releasing it.
  g_dbus_connection_signal_unsubscribe(power_bus, power_subscription);
  power_subscription = 0;
  EngPowerReleaseInhibitor();
  g_dbus_connection_close_sync(power_bus, nullptr, nullptr);
  g_object_unref(power_bus);
  power_bus = nullptr;
  // Let the unsubscription's clean-up run before the context goes.
  while (g_main_context_iteration(power_context, FALSE))
    ;
  g_main_context_unref(power_context);
  power_context = nullptr;
  power_registered = 0;
}

void EngPowerEventsServe_LNX()
{
  if (!power_context)
    return;
  // Runs non-blocking iterations until nothing is pending. It does nothing before registration or
  // after deregistration.
  while (g_main_context_iteration(power_context, FALSE))
    ;
}

void EngPowerEventsCB_LNX(_EngPowerMessage message)
{
  if (!power_registered)
  {
    DebugErrorAlt(ENG_FUNC, "Not registered for notifications!");
    return;
  }
  switch (message)
  {
  case ENG_POWER_MESSAGE_CAN_SLEEP:
    break;  // always allowed
  case ENG_POWER_MESSAGE_WILL_SLEEP:
    // A repeated sleep signal is reported and ignored, so ComputerSleeping(1) is never sent twice
    // in a row. A repeated wake is handled the same way below.
    if (power_system_sleeping)
    {
      DebugErrorAlt(ENG_FUNC, "System already sleeping.");
      break;
    }
    power_system_sleeping = 1;
    if (eng_main_program)
      eng_main_program->ComputerSleeping(1);
    EngPowerReleaseInhibitor();  // graphics are down: the system may sleep now
    break;
  case ENG_POWER_MESSAGE_POWERED_ON:
    if (!power_system_sleeping)
    {
      DebugErrorAlt(ENG_FUNC, "System is not sleeping.");
      break;
    }
    power_system_sleeping = 0;
    if (eng_main_program)
      eng_main_program->ComputerSleeping(0);
    EngPowerTakeInhibitor();  // ready to hold the next sleep back
    break;
  }
}
