#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

// The offscreen platform says on every shown window that it cannot pass size hints on; that
// says nothing about the benchmarks and would bury their table.
QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("propagateSizeHints"))) return;
  standardHandler(type, context, message);
}

}  // namespace

// The windows need an application object; the benchmarks run on Qt's offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  standardHandler = qInstallMessageHandler(quietHandler);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
