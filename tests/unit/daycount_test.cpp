/*
 * Checks DayCountText, the signed count of days to 3 July 1998 with that day itself counted,
 * against a fixed table and against QDate for every day of six centuries.
 */
#include <QDate>
#include <QTest>

#include "daycount/daycount.h"

using namespace std::chrono;

class DayCountTest : public QObject {
    Q_OBJECT

private slots:
    void text_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("text");
        // Year 1 and year 9999 test the count far from the target: 0001-01-01 is 729572 days
        // before it, shown as 729573.
        const struct {
            int y, m, d;
            const char* text;
        } cases[] = {
            {1997, 11, 5, "241"},  {1997, 12, 31, "185"}, {1998, 1, 1, "184"},  {1998, 7, 2, "2"},
            {1998, 7, 3, "1"},     {1998, 7, 4, "0"},     {1998, 7, 5, "-1"},   {2000, 1, 1, "-546"},
            {1998, 3, 28, "98"},   {1998, 3, 29, "97"},   {1998, 10, 25, "-113"}, // dates only: a clock change is the end-to-end date test's
            {1, 1, 1, "729573"},   {9999, 12, 31, "-2922485"},
        };
        // Each row is named by its date, zero-padded, as in 1998-07-03.
        for (const auto& c : cases)
            QTest::addRow("%04d-%02d-%02d", c.y, c.m, c.d) << c.y << c.m << c.d << QString(c.text);
    }

    void text()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(DayCountText(year{y} / month(unsigned(m)) / day(unsigned(d)))), text);
    }

    // An independent calendar: every day from 1700 to 2300, across 1970 and 2038.
    void agreesWithQDateOverCenturies()
    {
        const QDate target(1998, 7, 3);
        for (QDate today(1700, 1, 1); today.year() <= 2300; today = today.addDays(1)) {
            // QDate's daysTo turns negative once today is past the target, so adding one keeps the
            // table's rule: the target day itself is 1, the day after 0.
            const auto expected = std::to_string(today.daysTo(target) + 1);
            const auto actual = DayCountText(year{today.year()} / month(unsigned(today.month())) / day(unsigned(today.day())));
            if (actual != expected)
                QFAIL(qPrintable(today.toString(Qt::ISODate) + ": " + QString::fromStdString(actual)));
        }
    }
};

// No application object is made, as only dates are tested.
QTEST_APPLESS_MAIN(DayCountTest)
#include "daycount_test.moc"
