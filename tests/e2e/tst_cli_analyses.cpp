// "ziehwerk-cli repeats": the repeat analysis report on stdout, and a threshold
// that is no number.
#include "test_support.h"

#include <QTemporaryDir>
#include <QtTest>

class TestCliAnalyses : public QObject {
    Q_OBJECT
private slots:
    void repeatsPrintsTheReport()
    {
        using zw::test::draw;
        QTemporaryDir home;
        zw::test::writeDrawFile(home.filePath(QStringLiteral("ZahlenCA.dat")),
                                {draw(QDate(2024, 3, 2), {1, 2, 3, 4, 5, 6}, 7),
                                 draw(QDate(2024, 3, 6), {1, 2, 3, 10, 11, 12}, 13),
                                 draw(QDate(2024, 3, 9), {1, 2, 10, 11, 20, 21}, 22),
                                 draw(QDate(2024, 3, 13), {1, 10, 20, 30, 31, 32}, 33),
                                 draw(QDate(2024, 3, 16), {40, 41, 42, 43, 44, 45}, 46)});
        const QStringList common{
            QStringLiteral("--home"),     home.path(),
            QStringLiteral("--today"),    QStringLiteral("2026-12-12"),
            QStringLiteral("--settings"), home.filePath(QStringLiteral("settings.ini")),
            QStringLiteral("repeats"),    QStringLiteral("--date"),
            QStringLiteral("09.03.2024")};

        const zw::test::CliRun r = zw::test::runCli(common);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QStringLiteral("Treffer von Ziehungen in der Datenbank\n"
                                       "0x    =>4\n1x    =>1\n2x    =>2\n3x    =>1\n4x    =>1\n"
                                       "5x    =>0\n6x    =>0\n \n"
                                       "Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen\n"
                                       "0x    =>1\n1x    =>0\n2x    =>0\n3x    =>1\n4x    =>0\n"
                                       "5x    =>0\n6x    =>0\n \n"
                                       "Wie oft gab es bei der übernächsten Ziehung ähnliche "
                                       "Zahlen\n"
                                       "0x    =>1\n1x    =>0\n2x    =>0\n3x    =>0\n4x    =>0\n"
                                       "5x    =>0\n6x    =>0\n \n"
                                       "Wie oft gab es bei der überübernächsten Ziehung ähnliche "
                                       "Zahlen\n"
                                       "0x    =>0\n1x    =>0\n2x    =>0\n3x    =>0\n4x    =>0\n"
                                       "5x    =>0\n6x    =>0\n"));
        QVERIFY(!QFile::exists(home.filePath(QStringLiteral("Test.rtf"))));

        const zw::test::CliRun bad =
            zw::test::runCli(common + QStringList{QStringLiteral("--stop"), QStringLiteral("x")});
        QCOMPARE(bad.exitCode, 1);
        QCOMPARE(bad.err, QStringLiteral("ziehwerk-cli: \"x\" ist keine gültige ganze Zahl\n"));
        QVERIFY(bad.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliAnalyses)
#include "tst_cli_analyses.moc"
