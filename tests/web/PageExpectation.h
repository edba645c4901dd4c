/*
 * Builds the exact bytes the booking page writer must produce, without calling the writer. lines()
 * assembles the page as a list of text lines and pulls in the day, month and year option lists
 * twice, once for arrival and once for departure. bytes() turns that list into UTF-8 with a CRLF
 * after every entry. The tests compare the writer's output with bytes() byte for byte, so every
 * space, quote and blank entry here matters. Nothing here escapes the form address or e-mail, so
 * callers pass them already in the escaped form the page should contain.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The booking page as the documented page table lays it out, line by line, built here on its own
// so that the writer is checked against the table and not against itself.
namespace PageExpectation {

// Gives 31 lines with values zero-padded to two digits. Every value except 09 has a space before
// the closing bracket, so day 1 reads VALUE=01 >1 and day 9 reads VALUE=09>9.
inline QStringList dayOptions() {
    QStringList lines;
    for (int d = 1; d <= 31; ++d) {
        const QString two = (d < 10 ? QStringLiteral("0") : QString()) + QString::number(d);
        const QString gap = d == 9 ? QString() : QStringLiteral(" ");
        lines << QStringLiteral("           <OPTION VALUE=") + two + gap + QStringLiteral(">") + QString::number(d);
    }
    return lines;
}

// Month values are quoted and zero-padded. Only December drops the space before the closing
// bracket: March reads VALUE="03" >March, while December reads VALUE="12">December.
inline QStringList monthOptions() {
    const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    QStringList lines;
    for (int m = 1; m <= 12; ++m) {
        const QString two = (m < 10 ? QStringLiteral("0") : QString()) + QString::number(m);
        const QString gap = m == 12 ? QString() : QStringLiteral(" ");
        lines << QStringLiteral("       <OPTION VALUE=\"") + two + QStringLiteral("\"") + gap + QStringLiteral(">") +
                     names[m - 1];
    }
    return lines;
}

// Gives three years starting at first, each with the space before the bracket. A first year of
// 2026 gives 2026, 2027 and 2028, which is why the page test finds a 2028 line.
inline QStringList yearOptions(int first) {
    QStringList lines;
    for (int y = first; y < first + 3; ++y)
        lines << QStringLiteral("       <OPTION VALUE=\"%1\" >%1").arg(y);
    return lines;
}

// formAction: the FORM line's address as it must appear, or a null string for no FORM line.
// email: the booking address as it must appear in lines 14 and 16.
inline QStringList lines(const QString& formAction, const QString& email, int firstYear) {
    QStringList l;
    l << "<HTML>"
      << "<HEAD>"
      << "<TITLE>Online Booking Form</TITLE>"
      << "</HEAD>"
      << ""
      << "<BODY BGCOLOR=\"#FFFFFF\">";
    // Only a null formAction drops the FORM line. An empty but non-null string still writes one
    // with an empty action, so callers who want no line must pass QString(). The closing </FORM>
    // line is written either way.
    if (!formAction.isNull())
        l << "<FORM action=\"" + formAction + "\" method=\"POST\">";
    l << "&nbsp;<br>"
      << ""
      << "<center><b>Please complete the form below to make an online booking.</b></center>"
      << ""
      << "<H3><CENTER>"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"your_email_address\" VALUE=\"" + email + "\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"your_name\" VALUE=\"" + email + "\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"email_subject_line\" VALUE=\"Online Booking Request\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"required_fields\" VALUE=\"your_email_address\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"thank_you_title\" VALUE=\"Thank you for your booking\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"return_link_url\" VALUE=\"\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"return_link_name\" VALUE=\"Go Back\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"background_color\" VALUE=\"#FFFFFF\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"text_color\" VALUE=\"#000000\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"link_color\" VALUE=\"#0000FF\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"visited_link_color\" VALUE=\"#8000FF\">"
      << ""
      << "<INPUT TYPE=\"hidden\" NAME=\"active_link_color\" VALUE=\"#0000FF\">"
      << ""
      << "</CENTER></H3>"
      << ""
      << "<BLOCKQUOTE><P><TABLE BORDER=0 CELLSPACING=0> "
      << "<TR>"
      << "<TD WIDTH=116>"
      << "<H4>Arrival date:</H4>"
      << "</TD><TD>"
      << "<H4>"
      << "<SELECT NAME=\"arrive_day\">" << dayOptions() << "       </SELECT>"
      << "<SELECT NAME=\"arrive_month\">" << monthOptions() << "       </SELECT>"
      << "<SELECT NAME=\"arrive_year\">" << yearOptions(firstYear) << "</SELECT>"
      << ""
      << "</H4>"
      << ""
      << "</TD></TR>"
      << "<TR>"
      << ""
      << "<TD WIDTH=116>"
      << "<H4>Departure date:</H4>"
      << "</TD><TD>"
      << "<H4>"
      << "<SELECT NAME=\"departure_day\">    " << dayOptions() << "       </SELECT>"
      << "<SELECT NAME=\"departure_month\">" << monthOptions() << "</SELECT>"
      << "<SELECT NAME=\"departure_year\">" << yearOptions(firstYear) << "</SELECT>"
      << "</H4>"
      << "</TD></TR>"
      << "<TR>"
      << "<TD WIDTH=116>"
      << "<H4>Your name:</H4>"
      << "</TD><TD>"
      << "<H4><INPUT TYPE=\"text\" NAME=\"visitor_name\" VALUE=\"\" SIZE=50></H4>"
      << "</TD></TR>"
      << "<TR>"
      << "<TD WIDTH=116>"
      << "<H4>Your email address:</H4>"
      << "</TD><TD>"
      << "<H4><INPUT TYPE=\"text\" NAME=\"visitor_email_address\" VALUE=\"\" SIZE=50></H4>"
      << "</TD></TR>"
      << "</TABLE></P>"
      << "<BLOCKQUOTE><H4>Any comments?</H4>"
      << "<P><TEXTAREA NAME=\"Comment\" ROWS=5 COLS=50></TEXTAREA></P>"
      << "</BLOCKQUOTE>"
      << "<H4>&nbsp;</H4>"
      << "<BLOCKQUOTE><P><INPUT TYPE=\"submit\" NAME=\"Submit\" VALUE=\"Submit\">&nbsp;&nbsp;<INPUT "
         "TYPE=\"reset\" VALUE=\"Reset\"></P></BLOCKQUOTE>"
      << "<P>&nbsp;</P>"
      << "</FORM>"
      << "</BODY>"
      << "</HTML>";
    return l;
}

// Each list entry, blank ones included, ends in CRLF, so the number of CRLF pairs equals the
// number of entries. The FORM line alone makes the one-line difference between the page tests' two
// counts. toUtf8 adds no byte-order mark.
inline QByteArray bytes(const QString& formAction, const QString& email, int firstYear) {
    QByteArray out;
    for (const QString& line : lines(formAction, email, firstYear))
        out += line.toUtf8() + "\r\n";
    return out;
}

} // namespace PageExpectation
