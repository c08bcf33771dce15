#pragma once

// What the About window says and hands on, in one place: the site and the
// mail address stand in until the program has a home of its own.
namespace AboutFacts {

// The web address as the link shows it: "www." and the domain, no scheme, no path.
inline constexpr const char* LinkText = "www.example.org";
// The link hands the page on as http:// followed by exactly the link text.
inline constexpr const char* WebScheme = "http://";
inline constexpr const char* MailAddress = "author@example.org";

// Four lines separated by CR LF, none after the last. The version belongs to
// this fixed text, not to the application's version data.
inline constexpr const char* AboutText = "Windows  64 bit  version 1.6\r\n"
                                         "Made with Qt  Feb 2020\r\n"
                                         "\r\n"
                                         "Sarvik Diagram authors";

// The picture delivered beside the program, and the size it is drawn at: the
// size of the canvas that shows it unscaled.
inline constexpr const char* PictureFileName = "Pemo2020.jpg";
inline constexpr int PictureWidth = 194;
inline constexpr int PictureHeight = 251;

} // namespace AboutFacts
