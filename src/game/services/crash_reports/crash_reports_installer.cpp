/*
 * Binds the queue and the client of the crash reports in one step and their sender in another,
 * each as a single instance, so that all who ask share the same queue.
 */
#include "game/services/crash_reports/crash_reports_installer.h"

#include "base/inject/container.h"
#include "game/services/crash_reports/crash_report_client.h"
#include "game/services/crash_reports/crash_report_queue.h"
#include "game/services/crash_reports/crash_report_sender.h"

namespace brackwold {

void InstallCrashReports(Container& container) {
    container.BindInterfacesAsSingleTo<CrashReportQueue>();
    container.BindInterfacesAsSingleTo<CrashReportClient, ICrashReportClient>();
}

void InstallCrashReportSender(Container& container) {
    container.BindInterfacesAsSingleTo<CrashReportSender>();
}

} // namespace brackwold
